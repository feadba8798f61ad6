/*
 * Each Update polls the stick, looks for an interactable to target among the colliders in a
 * capsule ahead of the character, and then tells listeners which way to move or that movement has
 * just stopped. Enable and Disable also push and pop the hidden cursor, so it comes and goes with
 * the style.
 */
#include "game/input/intents/GamepadIntentBroadcaster.h"

#include "engine/physics/Physics.h"
#include "game/input/cursor/ScreenCursor.h"

namespace Marovane::InputManagement {

GamepadIntentBroadcaster::GamepadIntentBroadcaster(IPlayerInput& playerInput, int priority,
                                                   IActorMotor& motor, const GamepadTargeting& targeting)
    : StyleIntentBroadcaster(playerInput, priority, ActuationScheme::Gamepad),
      actorMotor(&motor),
      targeting(targeting),
      controllerInputReader(playerInput) {}

void GamepadIntentBroadcaster::Update() {
    // A count rather than a flag: if a listener disables and re-enables the broadcaster during
    // UpdateTarget, the number still differs, and the movement calls below are skipped.
    const int disableCountAtStart = disableCount;

    controllerInputReader.Poll();
    if (actorMotor)
        UpdateTarget();
    if (disableCount != disableCountAtStart)
        return;

    if (controllerInputReader.IsMoving())
        onWantMoveDirectionListeners.CallUntil(false, StickDirection());
    else if (controllerInputReader.JustStoppedMoving())
        onWantStopListeners.CallUntil(false);
}

void GamepadIntentBroadcaster::Enable() {
    currentInteractable.reset();
    StyleIntentBroadcaster::Enable();
    ScreenCursor::Push(cursor);
}

void GamepadIntentBroadcaster::Disable() {
    ++disableCount;
    StyleIntentBroadcaster::Disable();
    onWantMoveDirectionListeners.CallUntil(false, Vec3(0.0f));
    ScreenCursor::Pop(cursor);
}

void GamepadIntentBroadcaster::UpdateTarget() {
    const Vec3 position = actorMotor->Position();
    const Vec3 forward = actorMotor->RotateTarget() * Axis::forward;
    const Vec3 right = actorMotor->RotateTarget() * Axis::right;

    // With the defaults the foot lies 1.5 * 0.5 = 0.75 ahead, and the head 1.5 above it.
    const Vec3 foot = position + forward * targeting.interactRange * targeting.radiusOffset;
    const Vec3 head = foot + Axis::up * targeting.interactCapsuleHeight;
    const int count = Physics::OverlapCapsule(foot, head, targeting.interactRange, colliders);
    if (count == 0)
        return;

    IInteractable* best = nullptr;
    float bestScore = infinity;
    for (const Collider* collider : std::span(colliders).first(count)) {
        IInteractable* candidate = FindInteractable(*collider);
        if (!candidate || !candidate->IsInteractable())
            continue;

        const Vec3 offset = candidate->CalculateInteractionPoint(position) - position;
        // The lowest score wins. By default a target 1 ahead and 0 aside scores 0.5, and beats one
        // 0.8 ahead and 0.3 aside at 0.4 + 0.3 = 0.7.
        const float score = targeting.gamepadWhiskerForwardPriority * glm::dot(forward, offset) +
                            std::abs(glm::dot(right, offset));
        if (score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }

    if (best)
        SetTarget(*best);
    else if (currentInteractable)
        LoseTarget();
}

Vec3 GamepadIntentBroadcaster::StickDirection() const {
    const Vec2 axis = controllerInputReader.CurrentMoveAxis();
    Vec3 direction = viewport->Rotation() * Vec3(axis.x, 0.0f, axis.y);
    // Flattened before normalising, so a tilted camera does not shorten the direction. How far the
    // stick is pushed drops out too: (0.5, 0) and (1, 0) give the same result.
    direction.y = 0.0f;
    return Normalized(direction);
}

} // namespace Marovane::InputManagement
