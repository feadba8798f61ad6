#pragma once

// Small things in the studio that follow some state of the game.

#include "engine/scene/Layers.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/avatars/AvatarSelectionId.h"
#include "game/items/world/ItemInstance.h"

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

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

/// Changes a wallpaper's object to suit the layer that it is shown on.
class WallpaperItemRendererHint final : public Component, public Items::IItemRendererHint {
public:
    void Apply(int parentLayer) override;

    static void Describe(TypeBuilder<WallpaperItemRendererHint>& type);

private:
    // On these layers it is a plain sample.
    LayerMask applyWhenMaskIs{0};
    Handle<MeshRenderer> linesRenderer;
    Handle<MeshRenderer> mainMesh;
    Ref<Mesh> replacementMesh;
    float scale = 1.0f;

    // On these it shows its pattern without the player's paint.
    LayerMask applyShaderModificationIf{0};
    Handle<MeshRenderer> mainRenderer;
};

} // namespace Marovane::Menus
