/*
 * Keeps a door's lock state, and drives the animator, the navigation obstacles and the click
 * collider from it. LockDoor and UnlockDoor go through SetLocked for the state and SetBlocking for
 * the obstacles; an unlock with a delay just notes a time in unblockTime, and OnUpdate clears the
 * way once it has come. Open and Close set animator flags and leave lock and obstacles as they
 * are.
 */
#include "game/presentation/props/OpenableDoor.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Colliders.h"

namespace Marovane::Presentation {

void OpenableDoor::Describe(TypeBuilder<OpenableDoor>& type) {
    type.Field("openTowardsInside", &OpenableDoor::openTowardsInside);
    type.Field("locked", &OpenableDoor::locked);
    type.Field("nonInteractableIfUnlocked", &OpenableDoor::nonInteractableIfUnlocked);
    type.Field("blockerDelay", &OpenableDoor::blockerDelay);
    type.Field("obstacle", &OpenableDoor::obstacle);
    type.Field("obstacles", &OpenableDoor::obstacles);
    type.Field("anim", &OpenableDoor::anim);
    type.Field("isOpenIn", &OpenableDoor::isOpenIn);
    type.Field("isOpenOut", &OpenableDoor::isOpenOut);
    type.Field("isLocked", &OpenableDoor::isLocked);
}

void OpenableDoor::LockDoor() {
    SetLocked(true);
    // Drops an unlock still waiting out its delay; otherwise OnUpdate would clear the obstacles of
    // a door that is locked again.
    unblockTime.reset();
    SetBlocking(true);
}

void OpenableDoor::UnlockDoor() {
    SetLocked(false);
    if (blockerDelay > 0.0f)
        unblockTime = Time::Now() + blockerDelay;
    else
        SetBlocking(false);
}

void OpenableDoor::Open() {
    Log::Info("played the Open function");
    if (locked)
        return;

    Log::Info("not locked, opening door on this animator");
    SetFlag(openTowardsInside ? isOpenIn : isOpenOut, true);
}

void OpenableDoor::Close() {
    // Both flags go, so closing does not depend on which way the door was opened.
    SetFlag(isOpenIn, false);
    SetFlag(isOpenOut, false);
}

void OpenableDoor::OnCreate() {
    clickCollider = Owner().GetComponent<BoxCollider>();
    spotlightFocus = Owner().GetComponent<ISpotlightFocus>();
    if (!anim)
        anim = Owner().GetComponent<Animator>();
    if (!anim)
        Log::Error("No animator available on openable door");

    // Runs after the lookups, since both calls use the animator and the collider. A door that
    // starts unlocked also waits out blockerDelay before its obstacles go.
    if (locked)
        LockDoor();
    else
        UnlockDoor();
}

void OpenableDoor::OnUpdate() {
    if (unblockTime && Time::Now() >= *unblockTime) {
        unblockTime.reset();
        SetBlocking(false);
    }

    if (nonInteractableIfUnlocked && clickCollider)
        clickCollider->SetEnabled(locked);
    if (!locked && spotlightFocus)
        SetFlag("hovering", spotlightFocus->IsFocusedOn());
}

void OpenableDoor::SetLocked(bool value) {
    locked = value;
    SetFlag(isLocked, locked);
    if (nonInteractableIfUnlocked && clickCollider)
        clickCollider->SetEnabled(locked);
}

void OpenableDoor::SetBlocking(bool isBlocking) {
    if (obstacle)
        obstacle->SetEnabled(isBlocking);
    for (const auto& other : obstacles) {
        if (other)
            other->SetEnabled(isBlocking);
    }
}

void OpenableDoor::SetFlag(std::string_view name, bool value) {
    if (anim)
        anim->SetBool(name, value);
}

} // namespace Marovane::Presentation
