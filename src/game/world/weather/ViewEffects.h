#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

namespace Marovane::World {

/// Keeps the depth of field of its object's volume focused on one actor.
class DofOnActorPostprocessing final : public Component {
public:
    static void Describe(TypeBuilder<DofOnActorPostprocessing>& type);

private:
    void OnLateUpdate() override;

    Ref<ActorIdDefinition> lookTarget;

    InjectReference<IViewport> viewport;
    InjectReference<IActorDictionary> actors;
};

/// Keeps the bounds of its object's water under the camera, so that it is never culled.
class WaterCameraFollow final : public Component {
    void OnLateUpdate() override;

    InjectReference<IViewport> viewport;
};

} // namespace Marovane::World
