#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/ui/drawing/Graphic.h"
#include "game/widgets/space/I3DGraphic.h"

namespace Marovane::UI {

enum class ScaleMode { Stretch, Shrink, Expand };

/// The size of a box of these proportions in a room: filling it, inside it, or covering it.
Vec2 FitSize(Vec2 proportions, Vec2 room, ScaleMode mode);

/// Fades an opaque renderer by `_Opacity`, and leaves it undrawn at 0.
void FadeRenderer(Renderer& renderer, float opacity);

/// How a renderer of a screen shows its rectangle: faded with the groups above it, undrawn once it lies wholly
/// outside the nearest mask, and cut to the mask's corners (Renderer::cutTo) while it crosses the mask's edge,
/// as the canvas's own graphics are. A renderer is drawn apart from its canvas, and so must be told.
struct MaskedView {
    float opacity = 1.0f;
    std::optional<std::array<Vec3, 4>> cutTo;

    bool operator==(const MaskedView&) const = default;
};
MaskedView MaskedViewOf(const RectTransform& rect);

/// Shows a renderer as the view says.
void ShowRenderer(Renderer& renderer, const MaskedView& view);

/// Keeps a renderer of a screen faded as its rectangle is, writing only changes.
class ScreenFade {
public:
    void Follow(Renderer& renderer, const RectTransform& rect);

private:
    MaskedView shown;
};

/// A part of a screen that draws nothing itself, and fits its object's 3D renderer to its rectangle.
/// The renderer's shader does the placing, by "_Scale" and "_Position", as those in data/shaders/Fitted/ do.
class Graphic3D : public Graphic, public I3DGraphic {
public:
    void ForceUpdateBounds();

    GameObject& GraphicObject() const final { return Owner(); }
    GraphicRaycastTarget Target() const final;
    bool CanRaycast() const final;

    /// These change the look of the first material, and keep its fit.
    void SetOverrideMaterial(const Material& material) final;
    void ClearOverrideMaterial() final;

protected:
    virtual Renderer& AddRenderer() = 0;

    /// None while there is nothing to draw.
    virtual std::optional<Bounds> ModelBounds() const = 0;
    virtual Vec3 FittedSize(Vec3 modelSize, Vec2 room) const = 0;
    virtual void ApplyAdditionalProperties(PropertyBlock& /*properties*/, const Bounds& /*model*/) const {}

    /// Its object's, which is added if there is none.
    Renderer& GetRenderer();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnResized() override { ForceUpdateBounds(); }
    void OnLateUpdate() override;

private:
    Handle<Renderer> renderer;
    ScreenFade fade;
    Handle<I3DGraphicRaycaster> raycaster;
    Ref<Material> sharedMat; ///< Set once an override has replaced it.
    bool isRendererManaged = false;
    int seed = 0;
};

} // namespace Marovane::UI
