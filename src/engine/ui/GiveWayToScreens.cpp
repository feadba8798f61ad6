#include "engine/ui/GiveWayToScreens.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"

namespace Engine {

bool GiveWayToScreens::IsScreenAt(Vec2 screenPoint) {
    PointerEventData pointer;
    pointer.position = screenPoint;
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(pointer, hits);
    // A screen lies flat on the display, or hangs in front of the camera that draws the screens, as the game's do.
    return std::ranges::any_of(hits, [](const RaycastResult& hit) {
        const Canvas* canvas = hit.module ? hit.module->GetCanvas() : nullptr;
        return canvas && !canvas->IsInWorld();
    });
}

void GiveWayToScreens::Describe(TypeBuilder<GiveWayToScreens>& type) {
    type.Field("fadesPerSecond", &GiveWayToScreens::fadesPerSecond).Range(0.1f, 100.0f);
    type.Field("area", &GiveWayToScreens::area);
}

void GiveWayToScreens::OnEnable() {
    UiElement::OnEnable();
    isKnown = false;
}

void GiveWayToScreens::OnLateUpdate() {
    const float wanted = IsUnderAScreen() ? 0.0f : 1.0f;
    shown = isKnown ? MoveTowards(shown, wanted, fadesPerSecond * Time::UnscaledDelta()) : wanted;
    isKnown = true;
}

/// Its corners and its middle are asked, which is enough for a label or a bubble against a card.
bool GiveWayToScreens::IsUnderAScreen() const {
    const Canvas* canvas = Canvas::Of(Owner());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera)
        return false;

    const std::array<Vec3, 4> corners = (area ? *area : GetRect()).WorldCorners();
    std::array<Vec3, 5> points = {corners[0], corners[1], corners[2], corners[3],
                                  (corners[0] + corners[2]) * 0.5f};
    return std::ranges::any_of(points, [&](const Vec3& point) {
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        return onScreen.z > 0.0f && IsScreenAt(Vec2(onScreen));
    });
}

} // namespace Engine
