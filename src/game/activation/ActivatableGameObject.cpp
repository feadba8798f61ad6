/*
 * Switches the children of its owner by where one actor stands, acting as both the object to
 * activate and the condition for it. Activation and entry into the negative region restart one
 * stopwatch, which holds back deactivation.
 */
#include "game/activation/ActivatableGameObject.h"

#include "game/activation/Activator.h"

namespace Marovane::Activation {

void ActivatableGameObject::Describe(TypeBuilder<ActivatableGameObject>& type) {
    type.Field("activationRegion", &ActivatableGameObject::activationRegion);
    type.Field("negativeRegion", &ActivatableGameObject::negativeRegion);
    type.Field("activationActor", &ActivatableGameObject::activationActor);
    type.Field("timeBeforeDeactivate", &ActivatableGameObject::timeBeforeDeactivate);
}

void ActivatableGameObject::Activate() {
    deactivationCooldown.Reset();
    SetChildrenActive(true);
}

bool ActivatableGameObject::IsEligibleForActivation() {
    return IsActorIn(activationRegion) && !IsActorIn(negativeRegion);
}

bool ActivatableGameObject::IsEligibleForDeactivation() {
    // With the default of 5 seconds, an activation at 10 allows deactivation only after 15;
    // entering the negative region at 14 moves that to after 19.
    return deactivationCooldown.Elapsed() > timeBeforeDeactivate && !IsEligibleForActivation();
}

void ActivatableGameObject::OnEnable() {
    Activator::Register(*this, *this, ActivationOrderIdConsts::OrderMisc);
    // Subscribes only when both references are set, which is why OnActorEntered can use them
    // unchecked.
    if (activationActor && negativeRegion)
        regionChangeBroadcaster->onActorEnterRegion.Add(this, &ActivatableGameObject::OnActorEntered);
}

void ActivatableGameObject::OnDisable() {
    regionChangeBroadcaster->onActorEnterRegion.Remove(this, &ActivatableGameObject::OnActorEntered);
    Activator::Deregister(*this);
}

bool ActivatableGameObject::IsActorIn(const Ref<RegionEntry>& region) {
    // A missing actor or region counts as not inside: without a negative region nothing blocks
    // activation, and without an activation region it is never eligible.
    return activationActor && region &&
           regionChangeBroadcaster->IsActorInRegion(activationActor->Id(), region->Id());
}

void ActivatableGameObject::OnActorEntered(IActor& actor, RegionId region) {
    if (region != negativeRegion->Id() || actor.Id() != activationActor->Id())
        return;

    Log::Info("Reset!");
    deactivationCooldown.Reset();
}

void ActivatableGameObject::SetChildrenActive(bool active) {
    // Only direct children are switched; the owner, whose component holds the registration, is
    // left alone.
    for (int i = 0; i < Owner().ChildCount(); ++i)
        Owner().Child(i).SetActive(active);
}

} // namespace Marovane::Activation
