/*
 * Turns enters and leaves into effects on the scene: navigation obstacles, objects and cameras
 * switched on or off, jukebox states and modifiers, items given, and a car's animation speed. The
 * on and off switches act on each event by itself, while the jukebox modifier counts the actors
 * inside. Two effects take time: the object enabler can wait in a coroutine, and the car's speed
 * is eased in OnUpdate.
 */
#include "game/world/regions/RegionReactions.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::World {
namespace {

// A handle with no object is passed over, so a target that is unset or already destroyed does no
// harm to the callbacks that use this.
void SetActive(const Handle<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void GenericRegionBlocker::Describe(TypeBuilder<GenericRegionBlocker>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("lockOnEnter", &GenericRegionBlocker::lockOnEnter);
    type.Method("SetLockState", &GenericRegionBlocker::SetLockState);
}

// True enables the obstacle. It is looked up at each call, so the object must have a
// NavMeshObstacle whenever this is called.
void GenericRegionBlocker::SetLockState(bool lockObstacle) {
    Owner().RequireComponent<NavMeshObstacle>().SetEnabled(lockObstacle);
}

void GenericRegionCalls::Describe(TypeBuilder<GenericRegionCalls>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("onEnter", &GenericRegionCalls::onEnter);
    type.Field("onExit", &GenericRegionCalls::onExit);
}

void GenericRegionSetActive::Describe(TypeBuilder<GenericRegionSetActive>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("objectToSetActive", &GenericRegionSetActive::objectToSetActive);
    type.Field("activeWhenInsideRegion", &GenericRegionSetActive::activeWhenInsideRegion);
}

void GenericRegionSetActive::EnterRegionBehaviour(IActor&) {
    SetActive(objectToSetActive, activeWhenInsideRegion);
}

// Leaving sets the opposite of entering: with `activeWhenInsideRegion` false, an enter hides the
// object and a leave shows it.
void GenericRegionSetActive::ExitRegionBehaviour(IActor&) {
    SetActive(objectToSetActive, !activeWhenInsideRegion);
}

void GenericRegionObjectEnabler::Describe(TypeBuilder<GenericRegionObjectEnabler>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("obj", &GenericRegionObjectEnabler::obj).Required();
    type.Field("enableActivationDelay", &GenericRegionObjectEnabler::enableActivationDelay);
    type.Field("delayTime", &GenericRegionObjectEnabler::delayTime);
}

void GenericRegionObjectEnabler::EnterRegionBehaviour(IActor&) {
    StartCoroutine(Activate());
}

void GenericRegionObjectEnabler::ExitRegionBehaviour(IActor&) {
    SetActive(obj, false);
}

Routine GenericRegionObjectEnabler::Activate() {
    // The wait is in a coroutine, so the enter callback does not block for it. `delayTime` counts
    // only when the delay is switched on.
    if (enableActivationDelay)
        co_await WaitSeconds{delayTime};
    SetActive(obj, true);
}

void GenericRegionVirtualCamera::Describe(TypeBuilder<GenericRegionVirtualCamera>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("cam", &GenericRegionVirtualCamera::cam).Required();
    type.Field("setStateOnRegionEnter", &GenericRegionVirtualCamera::setStateOnRegionEnter);
    type.Field("setStateOnRegionExit", &GenericRegionVirtualCamera::setStateOnRegionExit);
}

void GenericRegionVirtualCamera::EnterRegionBehaviour(IActor&) {
    SetActive(cam, setStateOnRegionEnter);
}

// The two states are set independently, and a leave need not undo an enter: with both true, the
// camera stays on after the actor has gone.
void GenericRegionVirtualCamera::ExitRegionBehaviour(IActor&) {
    SetActive(cam, setStateOnRegionExit);
}

void GenericRegionJukeboxState::Describe(TypeBuilder<GenericRegionJukeboxState>& type) {
    type.Base<GenericRegionTrigger>();
    // Both callbacks use the state without a null check, so it has to be assigned.
    type.Field("stateToSet", &GenericRegionJukeboxState::stateToSet).Required();
}

void GenericRegionJukeboxState::EnterRegionBehaviour(IActor&) {
    Inject::Get<IJukebox>()->SetState(stateToSet->Id(), true);
}

void GenericRegionJukeboxState::ExitRegionBehaviour(IActor&) {
    Inject::Get<IJukebox>()->SetState(stateToSet->Id(), false);
}

void GenericRegionJukeboxModifier::Describe(TypeBuilder<GenericRegionJukeboxModifier>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("modifier", &GenericRegionJukeboxModifier::modifier).Required();
    type.Field("value", &GenericRegionJukeboxModifier::value);
}

void GenericRegionJukeboxModifier::EnterRegionBehaviour(IActor&) {
    // Only the first actor in applies the modifier. With two actors the count goes 0, 1, 2 and
    // back to 0, and the modifier is applied at the first enter and released at the second leave.
    if (nActors++ == 0) {
        activeModifier = Inject::Get<IJukebox>()->ApplyModifier(modifier->Id());
        // The value is handed over here, with the first actor, and later actors who join do not
        // send it again.
        activeModifier->SetValue(value);
    }
}

void GenericRegionJukeboxModifier::ExitRegionBehaviour(IActor&) {
    // The count is compared before it drops, so 1 means that the last actor is leaving. The
    // exchange empties the member as the modifier is released, so no pointer to a released
    // modifier is kept.
    if (nActors-- == 1)
        std::exchange(activeModifier, nullptr)->Release();
}

void GenericRegionItemTransfer::Describe(TypeBuilder<GenericRegionItemTransfer>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("item", &GenericRegionItemTransfer::item).Required();
}

void GenericRegionItemTransfer::EnterRegionBehaviour(IActor& actor) {
    // An actor for whom no inventory is found gets nothing. Each enter gives a new stack, since
    // nothing here records who has already had one.
    if (IMonitoredInventory* inventory = Inject::Get<IInventoryDictionary>()->Find(actor.Id()))
        inventory->Give(ItemStack(item->Reference()));
}

void RegionStopCar::Describe(TypeBuilder<RegionStopCar>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("anim", &RegionStopCar::anim).Required();
    type.Field("accSpeed", &RegionStopCar::accSpeed);
}

void RegionStopCar::OnUpdate() {
    // `accSpeed` is the most that the speed may change in a second. At 0.5, a car at full speed
    // takes two seconds to reach 0, and a frame of 0.1 seconds takes off 0.05. If `stop` changes
    // midway, the speed turns back from where it is, without a jump.
    animSpeed = MoveTowards(animSpeed, stop ? 0.0f : 1.0f, accSpeed * Time::Delta());
    // The speed goes on being eased while there is no animator, so one that appears later gets the
    // current value.
    if (anim)
        anim->SetFloat("speed", animSpeed);
}

} // namespace Marovane::World
