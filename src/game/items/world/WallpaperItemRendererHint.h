#pragma once

#include "engine/scene/Layers.h"
#include "game/items/world/ItemInstance.h"

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Marovane::Items {

/// Changes a wallpaper's object to suit the layer of what it is hung from, once, as it is first hung.
class WallpaperItemRendererHint final : public Component, public IItemRendererHint {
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

    // On these it shows its pattern without the player's paint, in a copy of its material of its own.
    LayerMask applyShaderModificationIf{0};
    Handle<MeshRenderer> mainRenderer;
};

} // namespace Marovane::Items
