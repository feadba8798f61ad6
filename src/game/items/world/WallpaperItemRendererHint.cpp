/*
 * Tests the parent's layer against two independent masks: one swaps the mesh, sets its scale and
 * hides the lines, the other turns a shader keyword off. WorldPaintingInstance::SetParent calls it
 * after attaching to a parent. Nothing here restores an earlier look, so a later layer outside the
 * masks leaves the changes in place.
 */
#include "game/items/world/WallpaperItemRendererHint.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"

namespace Marovane::Items {

void WallpaperItemRendererHint::Describe(TypeBuilder<WallpaperItemRendererHint>& type) {
    type.Field("applyWhenMaskIs", &WallpaperItemRendererHint::applyWhenMaskIs);
    type.Field("linesRenderer", &WallpaperItemRendererHint::linesRenderer);
    type.Field("mainMesh", &WallpaperItemRendererHint::mainMesh);
    type.Field("replacementMesh", &WallpaperItemRendererHint::replacementMesh);
    type.Field("scale", &WallpaperItemRendererHint::scale);
    type.Field("applyShaderModificationIf", &WallpaperItemRendererHint::applyShaderModificationIf);
    type.Field("mainRenderer", &WallpaperItemRendererHint::mainRenderer);
}

void WallpaperItemRendererHint::Apply(int parentLayer) {
    // Layers 0 to 31 pass through unchanged, and 33 becomes 1.
    const int layer = parentLayer % 32;
    if (applyWhenMaskIs.Contains(layer)) {
        if (linesRenderer)
            linesRenderer->SetEnabled(false);
        if (mainMesh && replacementMesh)
            mainMesh->SetSharedMesh(replacementMesh);
        // The scale applies even when there is no replacement mesh.
        if (mainMesh)
            mainMesh->GetTransform().SetLocalScale(Vec3(scale));
    }

    // The copy goes with the renderer, so the shared paint material keeps its paint for everyone else.
    if (applyShaderModificationIf.Contains(layer) && mainRenderer) {
        if (const auto material = mainRenderer->OwnMaterial())
            material->SetKeyword("_RENDERPAINTMAPS", false);
    }
}

} // namespace Marovane::Items
