#include "game/input/intents/PointerIntentBroadcaster.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"

namespace Marovane::InputManagement {
namespace {

/// A shorter press is a tap, after which the character walks on to where it was sent.
constexpr int longPressFrames = 30;

/// A body has a few colliders at most; beyond these the pointer stops at it.
constexpr int seenThroughColliders = 4;

} // namespace

std::optional<PointerIntentBroadcaster::Pointed> PointerIntentBroadcaster::Point() const {
    const std::optional<Vec2> cursor = input.GetCursorPosition();
    if (!cursor)
        return std::nullopt;

    Ray ray = viewport->ViewportPointToRay(viewport->ScreenToViewportPoint(*cursor));
    auto hit = Physics::Raycast(ray);
    // A ray that starts inside a collider does not hit it, so the next one starts just within this one.
    for (int skipped = 0; hit && skipped < seenThroughColliders && IsSeenThrough(*hit->collider); ++skipped) {
        ray.origin = hit->point + ray.direction * 1e-3f;
        hit = Physics::Raycast(ray);
    }
    if (!hit)
        return std::nullopt;
    return Pointed{hit->point, FindInteractable(*hit->collider)};
}

bool PointerIntentBroadcaster::IsSeenThrough(const Collider& collider) const {
    for (const Transform* transform = &collider.GetTransform(); transform; transform = transform->Parent())
        if (transform == seenThrough.Get())
            return true;
    return false;
}

void PointerIntentBroadcaster::NotePress() {
    if (input.IsInteractDown())
        lastPressFrame = Time::FrameCount();
}

void PointerIntentBroadcaster::WalkTo(Vec3 destination) {
    const bool isSoft = !input.IsInteractDown();
    onWantMoveDestinationListeners.CallUntil(false, destination, isSoft);
}

// A press with no place, as a gamepad's is, sent nobody anywhere, and so its release stops nothing.
void PointerIntentBroadcaster::StopIfLongPressEnded() {
    if (input.IsInteractUp() && input.GetCursorPosition() &&
        lastPressFrame + longPressFrames < Time::FrameCount())
        onWantStopListeners.CallUntil(false);
}

} // namespace Marovane::InputManagement
