/*
 * Previews the brush tip in the scene while its size is changed by slider or pinch. Each update
 * first settles whether the preview shows, then lays it on a plane that faces the camera and
 * passes through the painted surface. The isShowing flag keeps Push and Pop on the screen cursor
 * paired, also when the state is left.
 */
#include "game/easel/states/RenderPaintCursorState.h"

#include "engine/graphics/Mesh.h"
#include "engine/os/Window.h"
#include "game/easel/CameraViewport.h"
#include "game/input/cursor/ScreenCursor.h"

namespace Marovane::Easel {

namespace {

/// The share of the window's height by which the cursor clears the finger on the slider.
constexpr float LiftOverSlider = 0.2f;

} // namespace

void RenderPaintCursorState::Update(float) {
    const ICanvas* canvas = context.Canvas();
    const Camera* camera = eventCamera->Current();
    const bool isSliderHeld = brushDisplay.IsBrushSizeSliderHeld();
    const bool isSizing = isSliderHeld || paintingInput->IsPinching();
    // Canvas and camera are dereferenced below without another test, because isShowing is true
    // only if both were found.
    SetShowing(isSizing && canvas && camera && context.Brush().Id().IsValid());
    if (!isShowing)
        return;

    cursor.SetTexture(context.Brush().PatternTexture());
    if (const std::optional<Vec2> pointer = paintingInput->GetCursorPosition()) {
        const float lift = isSliderHeld ? LiftOverSlider * static_cast<float>(Window::Size().y) : 0.0f;
        MoveTo(*pointer + Vec2(0.0f, lift), *canvas, CameraViewport(*camera));
    }
}

void RenderPaintCursorState::SetShowing(bool value) {
    // Repeating the current value does nothing, so Exit can pass false even if the cursor was
    // never pushed.
    if (std::exchange(isShowing, value) == value)
        return;

    if (isShowing)
        InputManagement::ScreenCursor::Push(cursor);
    else
        InputManagement::ScreenCursor::Pop(cursor);
}

void RenderPaintCursorState::MoveTo(Vec2 screenPoint, const ICanvas& canvas, const IViewport& viewport) {
    const Ray ray = viewport.ViewportPointToRay(viewport.ScreenToViewportPoint(screenPoint));
    const float depth = glm::dot(SurfacePoint(canvas) - ray.origin, viewport.Direction());

    // Depth runs along the view direction, so a slanted ray must go farther: depth 3 and a dot
    // product of 0.6 give a factor of 5. BrushSize is a radius, hence the doubling: 0.05 on a
    // canvas of scale 2 gives 0.2.
    const Placement placement{
        .position = ray.origin + ray.direction * (depth / glm::dot(ray.direction, viewport.Direction())),
        .rotation = viewport.Rotation(),
        .scale = 2.0f * context.BrushSize() * Placement::FromMatrix(canvas.LocalToWorld()).scale,
    };
    cursor.Move(placement.ToMatrix());
}

Vec3 RenderPaintCursorState::SurfacePoint(const ICanvas& canvas) const {
    // Column 3 of the matrix is its translation. Without a brush transform, the canvas mesh's
    // lowest local z stands in for the surface.
    if (const std::optional<Mat4> brush = context.GetBrushCursorTransform())
        return (*brush)[3];

    const Ref<Mesh> mesh = canvas.GetMesh();
    return TransformPoint(canvas.LocalToWorld(), Axis::forward * (mesh ? mesh->LocalBounds().Min().z : 0.0f));
}

} // namespace Marovane::Easel
