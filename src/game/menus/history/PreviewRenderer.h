#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "game/contracts/items/ISpawnedItem.h"

namespace Engine {
class Label;
}

namespace Marovane::Menus {

/// A stage out of sight, on which a bare copy of a painting hangs over its name, before a camera.
class PreviewRenderer final : public Component {
public:
    struct PaintTarget {
        Handle<ICanvas> canvas; ///< None for an item that is no painting.
        Ref<Texture> preview;   ///< The camera's view, drawn anew in every frame.
    };

    void Enable() { Owner().SetActive(true); }
    void Disable() { Owner().SetActive(false); }

    /// Replaces whatever was staged. The copy is ready to be painted on.
    PaintTarget CreatePaintTarget(ItemId item);
    void ClearPaintTarget();

    /// Draws the stage once, with post-processing.
    void GenerateSaveableImage(std::shared_ptr<RenderTexture> target);

    static void Describe(TypeBuilder<PreviewRenderer>& type);

private:
    void OnCreate() override;
    void OnDestroy() override { ReleaseMaterial(); }

    void Hang(ItemId item);
    Bounds ArrangePlaque();
    void Frame(const Bounds& volume);
    void ReleaseMaterial();

    Handle<Camera> camera;
    TextureFormat format = TextureFormat::SrgbRgba8;
    int resolution = 1024; ///< The pixels of a side whose half is `referenceBounds` long.
    float referenceBounds = 3.0f;
    Handle<Transform> canvasAnchor;
    Handle<Renderer> plaque;
    float plaqueMargin = 0.3f; ///< From the painting's lower edge to the plaque's middle.
    Vec3 margin{0.3f};
    Handle<Label> titleText;

    Quat anchorSourceRotation = noRotation;
    Handle<ISpawnedPainting> painting;
    PaintMaterialPtr paintMaterial;
};

} // namespace Marovane::Menus
