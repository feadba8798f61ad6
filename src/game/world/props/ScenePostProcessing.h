#pragma once

#include "engine/graphics/effects/PostProcessVolume.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

namespace Marovane::World {

/// Keeps hold of the post-processing volume of the loaded scenes, for whoever wants to change the look.
class ScenePostProcessing final : public Component {
public:
    Handle<PostProcessVolume> volume; ///< The first one found, unless one is given.

    static void Describe(TypeBuilder<ScenePostProcessing>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(Scene& scene, LoadMode mode);
};

} // namespace Marovane::World
