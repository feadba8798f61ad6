#include "runner/Sight.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"

namespace Marovane::Runner {
namespace {

bool IsCalled(const GameObject& object, std::string_view pathEnd) {
    return pathEnd.ends_with(object.Name()) &&
           ('/' + object.FullPath()).ends_with(fmt::format("/{}", pathEnd));
}

/// The box round what is drawn of an object, or just its position if nothing is.
Bounds ExtentOf(GameObject& object) {
    std::optional<Bounds> extent;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        if (extent)
            extent->Encapsulate(renderer->WorldBounds());
        else
            extent = renderer->WorldBounds();
    }
    return extent.value_or(Bounds{object.GetTransform().Position()});
}

std::optional<Sighting> SeeInWorld(GameObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;

    const Bounds extent = ExtentOf(object);
    const Vec3 middle = camera->WorldToScreenPoint(extent.center);
    if (middle.z <= 0.0f || !Window::SafeArea().Contains(middle))
        return std::nullopt;

    const Mat4 view = camera->WorldToCameraMatrix();
    const Vec2 pixelsPerUnit = Vec2(Window::Size()) * 0.5f / camera->HalfSizeAt(middle.z);
    const Vec2 half = Vec2(extent.Transformed(view).extents) * pixelsPerUnit;
    return Sighting{object.FullPath(), "", Rect::FromMinMax(Vec2(middle) - half, Vec2(middle) + half)};
}

} // namespace

std::optional<Sighting> FindOnScreen(std::string_view nameOrText) {
    for (const Transform* transform : Scenes::FindComponents<Transform>()) {
        if (!IsCalled(transform->Owner(), nameOrText))
            continue;
        if (auto sighting = SeeInWorld(transform->Owner()))
            return sighting;
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    return {};
}

} // namespace Marovane::Runner
