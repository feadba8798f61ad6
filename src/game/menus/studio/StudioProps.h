#pragma once

// Small things in the studio that follow some state of the game.

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/avatars/AvatarSelectionId.h"

namespace Marovane::Menus {

/// A sign whose animator has "isOpen" set while an actor holds anything.
class MonoStudioOpenClose final : public Component {
public:
    static void Describe(TypeBuilder<MonoStudioOpenClose>& type);

private:
    void OnUpdate() override;

    Ref<ActorDefinition> signActor;
    bool isOpen = false;
};

/// Hides the renderer of its object while the player wears the guest's avatar, who cannot be in two places.
class DisableGraphicsOnHalvoMode final : public Component {
public:
    static void Describe(TypeBuilder<DisableGraphicsOnHalvoMode>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<IdentityAsset<AvatarSelectionId>> halvoAvatar;
    std::optional<bool> isShown;
};

} // namespace Marovane::Menus
