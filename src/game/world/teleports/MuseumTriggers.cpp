/*
 * Sends the museum's visitors home and works its gate. A token in a visitor's inventory records
 * that this visitor has still to leave, which lets the sending resume after a load. The gate's
 * unlocker owns the door; the key-taking trigger on the same object calls it once the quest is far
 * enough along, so both shut the gate through the same code.
 */
#include "game/world/teleports/MuseumTriggers.h"

#include "engine/base/Random.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/conversation/quests/QuestProgress.h"
#include "game/core/IdentityOf.h"
#include "game/core/injection/Inject.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::World {

namespace {

constexpr float shortestStagger = 5.0f;
constexpr float longestStagger = 10.0f;

float Stagger() {
    return Random::Shared().Range(shortestStagger, longestStagger);
}

// An unset item counts as 0, so a gate without a `superKey` depends on `key` alone.
int CountOf(const IActor& actor, const Ref<ItemEntryBase>& item) {
    return item ? Items::ActorInventory::CountItems(actor, item->Reference()) : 0;
}

} // namespace

void MonoLeaveMuseumQuestTrigger::Describe(TypeBuilder<MonoLeaveMuseumQuestTrigger>& type) {
    using Self = MonoLeaveMuseumQuestTrigger;
    type.Base<QuestTriggerBase>();
    type.Field("stateStarted", &Self::stateStarted);
    type.Field("stateFinished", &Self::stateFinished);
    type.Field("actorsToSendHome", &Self::actorsToSendHome);
    type.Field("sendingPeopleHomeQuest", &Self::sendingPeopleHomeQuest);
    type.Field("oldHomePhase", &Self::oldHomePhase).Required();
    type.Field("sendHomeToken", &Self::sendHomeToken).Required();
    type.Field("tokenSubInventory", &Self::tokenSubInventory).Required();
}

void MonoLeaveMuseumQuestTrigger::OnQuestStateAchievedBehaviour(bool isLoad) {
    // Tokens are not handed out again after a load, or visitors who had already given theirs up
    // would be sent off a second time.
    if (!isLoad)
        HandOutTokens();
    if (Conversations::QuestProgress::HasReached(sendingPeopleHomeQuest, stateFinished))
        return;

    SendHomeInTurn();
    // Moves on as soon as the homes are set, without waiting for the halts to run out. A later
    // call then stops at the check above.
    Conversations::QuestProgress::MoveTo(sendingPeopleHomeQuest, stateFinished);
}

void MonoLeaveMuseumQuestTrigger::HandOutTokens() const {
    const auto inventories = Inject::Get<IInventoryDictionary>();
    for (const ActorId visitor : IdsOf(actorsToSendHome)) {
        // The visitor's inventory rules put the token into its pocket for tokens.
        if (IInventory* inventory = inventories->Find(visitor)) {
            inventory->Give({sendHomeToken->Reference(), 1});
            continue;
        }
        // Without an inventory there is no token to take back later, so this visitor is sent at
        // once and without a halt.
        if (IActor* actor = Inject::Get<IActorDictionary>()->FindActor(visitor))
            SendHome(*actor);
    }
}

void MonoLeaveMuseumQuestTrigger::SendHomeInTurn() const {
    const auto inventories = Inject::Get<IInventoryDictionary>();
    // The delay adds up over the visitors: draws of 6, 8 and 5 seconds give halts of 6, 14 and 19.
    // It grows only after somebody is sent, so those who are skipped leave no gap in the row.
    float delay = Stagger();
    for (const ActorId visitor : IdsOf(actorsToSendHome)) {
        IInventory* pocket = inventories->Find(visitor, tokenSubInventory->Id());
        IActor* actor = Inject::Get<IActorDictionary>()->FindActor(visitor);
        // Tested before the Take, so a visitor whose actor is not found keeps the token.
        if (!pocket || !actor)
            continue;
        if (pocket->Take({sendHomeToken->Reference(), 1}).count < 1)
            continue; // Already on the way home.

        SendHome(*actor);
        static_cast<void>(actor->SendMessage(HaltMessage{delay}));
        delay += Stagger();
    }
}

// Copies the home of `oldHomePhase` into the current phase; no other phase is written. The tracker
// must know a home for that phase, because its result is used unchecked.
void MonoLeaveMuseumQuestTrigger::SendHome(IActor& actor) const {
    const auto homes = Inject::Get<IActorHomeTracker>();
    const HomeId oldHome = homes->GetHomeAtPhase(actor.Id(), *oldHomePhase)->Id();
    Inject::Get<IDayPhaseHomeSetter>()->SetHomeForActorAtPhase(Inject::Get<IGameTime>()->CurrentPhase(),
                                                               actor.Id(), oldHome);
}

void MuseumGateRegionDoorUnlocker::Describe(TypeBuilder<MuseumGateRegionDoorUnlocker>& type) {
    using Self = MuseumGateRegionDoorUnlocker;
    type.Base<GenericRegionTrigger>();
    type.Field("key", &Self::key);
    type.Field("superKey", &Self::superKey);
    type.Field("questEntry", &Self::questEntry);
    type.Field("questState", &Self::questState);
}

void MuseumGateRegionDoorUnlocker::OnCreate() {
    door = Owner().GetComponentInChildren<IOpenableDoor>();
    GenericRegionTrigger::OnCreate();
}

void MuseumGateRegionDoorUnlocker::EnterRegionBehaviour(IActor& actor) {
    // Either key will do, and neither is used up by opening the gate.
    if (!door || (CountOf(actor, key) < 1 && CountOf(actor, superKey) < 1))
        return;

    door->UnlockDoor();
    door->Open();
}

// Whoever leaves shuts the gate, with or without a key. Once the quest has reached its state,
// leaving no longer touches the door.
void MuseumGateRegionDoorUnlocker::ExitRegionBehaviour(IActor&) {
    if (!Conversations::QuestProgress::HasReached(questEntry, questState))
        Shut();
}

void MuseumGateRegionDoorUnlocker::RemoveBasicKeyAndLockDoor(const IActor& actor) {
    const int keys = CountOf(actor, key);
    // Also covers an unset `key`, which counts as 0, so `key` is dereferenced below only when it
    // is set. An actor without keys leaves the door as it is.
    if (keys < 1)
        return;

    Items::ActorInventory::TakeItems(actor, key->Reference(), keys);
    Shut();
}

void MuseumGateRegionDoorUnlocker::Shut() {
    if (!door)
        return;
    door->Close();
    door->LockDoor();
}

void MuseumGateRegionStealKeyCloseDoor::Describe(TypeBuilder<MuseumGateRegionStealKeyCloseDoor>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("questEntry", &MuseumGateRegionStealKeyCloseDoor::questEntry);
    type.Field("questState", &MuseumGateRegionStealKeyCloseDoor::questState);
}

void MuseumGateRegionStealKeyCloseDoor::OnCreate() {
    // Looks on this object only, not on its children. Without an unlocker there, entering the
    // region does nothing.
    gateManager = Owner().GetComponent<MuseumGateRegionDoorUnlocker>();
    GenericRegionTrigger::OnCreate();
}

void MuseumGateRegionStealKeyCloseDoor::EnterRegionBehaviour(IActor& actor) {
    if (gateManager && Conversations::QuestProgress::HasReached(questEntry, questState))
        gateManager->RemoveBasicKeyAndLockDoor(actor);
}

} // namespace Marovane::World
