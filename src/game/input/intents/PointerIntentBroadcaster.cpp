#include "game/input/intents/PointerIntentBroadcaster.h"

#include "engine/base/Time.h"
#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"

namespace Marovane::InputManagement {
namespace {

/// A shorter press is a tap, after which the character walks on to where it was sent.
constexpr int longPressFrames = 30;

/// A body has a few colliders at most; beyond these the pointer stops at it.
constexpr int seenThroughColliders = 4;

/// A flat part, as an eye, still has some depth to be met in.
constexpr float thinnestPart = 1e-3f;

/// Whether the ray meets the oval that fills the part's box, turned with it: a head, a skirt or an arm is round, and
/// the corners of its box reach well past it.
bool MeetsOvalOf(const Renderer& part, const Ray& ray) {
    const Bounds box = part.LocalBounds();
    const Mat4 toPart = glm::inverse(part.ModelMatrix());
    const Vec3 extents = glm::max(box.extents, Vec3(thinnestPart));
    const Vec3 origin = (Vec3(toPart * Vec4(ray.origin, 1.0f)) - box.center) / extents;
    const Vec3 direction = Vec3(toPart * Vec4(ray.direction, 0.0f)) / extents;

    // Where |origin + t direction| = 1, for some t ahead of the origin.
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float c = glm::dot(origin, origin) - 1.0f;
    const float discriminant = b * b - a * c;
    return a > 0.0f && discriminant >= 0.0f && -b + std::sqrt(discriminant) >= 0.0f;
}

/// Whether the ray meets what is drawn of the collider's object, or the object draws nothing to judge by. The ovals of
/// its parts lie much closer round a figure than the collider round the whole person does.
bool IsDrawnAlong(const Collider& collider, const Ray& ray) {
    bool drawsAnything = false;
    for (const Renderer* part : collider.Owner().GetComponentsInChildren<Renderer>()) {
        // A figure's batch draws its parts, which count by themselves, as they stand now.
        if (dynamic_cast<const ParticleSystem*>(part) || MovingBatch::IsBatch(*part))
            continue;
        if (MeetsOvalOf(*part, ray))
            return true;
        drawsAnything = true;
    }
    return !drawsAnything;
}

} // namespace

std::optional<RaycastHit> PointerIntentBroadcaster::FirstHit(Ray ray) const {
    auto hit = Physics::Raycast(ray);
    // A ray that starts inside a collider does not hit it, so the next one starts just within this one.
    for (int skipped = 0; hit && skipped < seenThroughColliders && IsSeenThrough(*hit->collider); ++skipped) {
        ray.origin = hit->point + ray.direction * 1e-3f;
        hit = Physics::Raycast(ray);
    }
    return hit;
}

std::optional<PointerIntentBroadcaster::Pointed> PointerIntentBroadcaster::Point() const {
    const std::optional<Vec2> cursor = input.GetCursorPosition();
    if (!cursor)
        return std::nullopt;

    const Ray ray = viewport->ViewportPointToRay(viewport->ScreenToViewportPoint(*cursor));
    const std::optional<RaycastHit> hit = FirstHit(ray);
    if (!hit)
        return std::nullopt;
    IInteractable* interactable = FindInteractable(*hit->collider);

    // A person's collider stands round their figure, wider than it and, over a child, well above the head. A tap
    // that meets it where nothing of them is drawn, on something of use behind them that is drawn there, as the
    // easel that they stand before, is a tap on that: the player tapped what they saw.
    if (interactable && !IsDrawnAlong(*hit->collider, ray)) {
        const std::optional<RaycastHit> behind =
            FirstHit({hit->point + ray.direction * 1e-3f, ray.direction});
        IInteractable* other = behind ? FindInteractable(*behind->collider) : nullptr;
        if (other && other != interactable && other->IsInteractable() && IsDrawnAlong(*behind->collider, ray))
            return Pointed{behind->point, other};
    }
    return Pointed{hit->point, interactable};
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
