/*
 * Swaps a rectangle between two places as the window turns. Enabling and each resize lead through
 * Follow to Turn, which does the swap and keeps in `wide` what it must put back.
 */
#include "engine/ui/layout/UprightPlace.h"

#include "engine/os/Window.h"

namespace Engine {

namespace {

UprightPlace::Place PlaceOf(const RectTransform& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta()};
}

void Put(RectTransform& rect, const UprightPlace::Place& place) {
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.position);
}

} // namespace

void UprightPlace::OnEnable() {
    Window::OnResized().Add(this, &UprightPlace::Follow);
    Follow();
}

void UprightPlace::OnDisable() {
    Window::OnResized().Remove(this, &UprightPlace::Follow);
    // Puts the wide place back, so that the next OnEnable starts from the rectangle's own values.
    Turn(false);
}

void UprightPlace::Follow() {
    Turn(Window::IsUpright());
}

void UprightPlace::Turn(bool toUpright) {
    // Without this, a second resize while upright would save the upright place over `wide`, and
    // the rectangle's own would be lost.
    if (isUpright == toUpright)
        return;

    RectTransform& rect = RectTransform::Require(Owner());
    if (toUpright)
        wide = PlaceOf(rect);
    Put(rect, toUpright ? Place{anchorMin, anchorMax, pivot, position, sizeDelta} : wide);
    isUpright = toUpright;
}

void UprightPlace::Describe(TypeBuilder<UprightPlace>& type) {
    type.Field("anchorMin", &UprightPlace::anchorMin);
    type.Field("anchorMax", &UprightPlace::anchorMax);
    type.Field("pivot", &UprightPlace::pivot);
    type.Field("position", &UprightPlace::position);
    type.Field("sizeDelta", &UprightPlace::sizeDelta);
}

} // namespace Engine
