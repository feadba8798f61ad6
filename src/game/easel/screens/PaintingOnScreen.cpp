/*
 * Places a painting's scene object inside a screen: Attach parents it, Fit scales and positions
 * it, and ClearOfCorner works out the room left beside a covered corner.
 */
#include "game/easel/screens/PaintingOnScreen.h"

#include "engine/graphics/Renderer.h"
#include "game/contracts/items/ISpawnedItem.h"

namespace Marovane::Easel {

namespace {

/// In points, behind the screen's plane, so that whatever the screen shows there is drawn over it.
constexpr float Clearance = 1.0f;

// A painting that is no Component yields an empty list, which makes Fit return nullopt and the
// other callers do nothing.
std::vector<Renderer*> RenderersOf(IParentable& painting) {
    const auto* component = dynamic_cast<Component*>(&painting);
    return component ? component->Owner().GetComponentsInChildren<Renderer>() : std::vector<Renderer*>();
}

} // namespace

void PaintingOnScreen::Attach(IParentable& painting, Transform& holder) {
    painting.SetParent(&holder);

    for (Renderer* renderer : RenderersOf(painting)) {
        renderer->Properties().SetFloat("_TrueColor", 1.0f);
        renderer->castsShadows = false;
        renderer->receivesShadows = false;
    }
}

std::optional<Vec2> PaintingOnScreen::Fit(IParentable& painting, Vec2 room) {
    const std::vector<Renderer*> renderers = RenderersOf(painting);
    if (renderers.empty())
        return std::nullopt;

    const Bounds bounds = renderers.front()->LocalBounds();
    // Room is raised to at least 1 so the scale cannot reach zero. A room of 300 by 200 and bounds
    // of 2 by 1 give ratios 150 and 200, so the scale is 150 and the result 300 by 150.
    const Vec2 ratios = glm::max(room, Vec2(1.0f)) / Vec2(bounds.Size());
    const float scale = std::min(ratios.x, ratios.y);
    const Vec3 face = bounds.center - Axis::forward * bounds.extents.z;

    Transform& transform = dynamic_cast<Component&>(painting).GetTransform();
    transform.SetLocalScale(Vec3(scale));
    transform.SetLocalPosition(-face * scale + Axis::forward * Clearance);
    return Vec2(bounds.Size()) * scale;
}

// The corner is the top left one, with y pointing up. For a room of 400 by 300, a square shape and
// a corner of 100 by 60, the side margin of 50 is too narrow; below allows a square of 240 and
// beside one of 300, so beside is returned.
Rect PaintingOnScreen::ClearOfCorner(Vec2 room, Vec2 shape, Vec2 corner) {
    const Vec2 half = room * 0.5f;
    const Rect whole = Rect::FromMinMax(-half, half);
    if (corner.x <= 0.0f || corner.y <= 0.0f || shape.x <= 0.0f || shape.y <= 0.0f)
        return whole;

    const auto scaleIn = [shape](Vec2 size) { return std::min(size.x / shape.x, size.y / shape.y); };
    const Vec2 margins = (room - shape * scaleIn(room)) * 0.5f;
    if (margins.x >= corner.x || margins.y >= corner.y)
        return whole;

    // The clamps keep a corner larger than the room from turning the rectangle inside out.
    const Rect below = Rect::FromMinMax(-half, {half.x, std::max(half.y - corner.y, -half.y)});
    const Rect beside = Rect::FromMinMax({std::min(corner.x - half.x, half.x), -half.y}, half);
    return scaleIn(below.Size()) >= scaleIn(beside.Size()) ? below : beside;
}

void PaintingOnScreen::SetVisible(IParentable& painting, bool isVisible) {
    for (Renderer* renderer : RenderersOf(painting))
        renderer->SetEnabled(isVisible);
}

} // namespace Marovane::Easel
