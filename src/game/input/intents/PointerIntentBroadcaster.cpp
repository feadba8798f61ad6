#include "game/input/intents/PointerIntentBroadcaster.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"

namespace Marovane::InputManagement {
namespace {

/// A shorter press is a tap, after which the character walks on to where it was sent.
constexpr int longPressFrames = 30;

} // namespace

std::optional<PointerIntentBroadcaster::Pointed> PointerIntentBroadcaster::Point() const {
    const std::optional<Vec2> cursor = input.GetCursorPosition();
    if (!cursor)
        return std::nullopt;

    const auto hit = Physics::Raycast(viewport->ViewportPointToRay(viewport->ScreenToViewportPoint(*cursor)));
    if (!hit)
        return std::nullopt;
    return Pointed{hit->point, FindInteractable(*hit->collider)};
}

void PointerIntentBroadcaster::NotePress() {
    if (input.IsInteractDown())
        lastPressFrame = Time::FrameCount();
}

void PointerIntentBroadcaster::WalkTo(Vec3 destination) {
    const bool isSoft = !input.IsInteractDown();
    onWantMoveDestinationListeners.CallUntil(false, destination, isSoft);
}

void PointerIntentBroadcaster::StopIfLongPressEnded() {
    if (input.IsInteractUp() && lastPressFrame + longPressFrames < Time::FrameCount())
        onWantStopListeners.CallUntil(false);
}

} // namespace Marovane::InputManagement
