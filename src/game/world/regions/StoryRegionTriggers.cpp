/*
 * Carries out the story's reactions to actors crossing a region's edge. Most of the triggers
 * follow one path: test the state of a quest, look up the actors by id, act on them, then move the
 * quest on. That last step often doubles as the lock against repeats, because the quest has then
 * left the state that the test asks for. Where it can't serve as the lock, a flag in the component
 * does. Quests, homes and actors are reached through shared services, so one trigger's change is
 * what the next one tests.
 */
#include "game/world/regions/StoryRegionTriggers.h"

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/conversation/commands/MotorCommandments.h"
#include "game/conversation/gossip/GossipConversationTriggerer.h"
#include "game/conversation/quests/QuestProgress.h"
#include "game/core/IdentityOf.h"
#include "game/core/injection/Inject.h"
#include "game/items/actors/ActorInventory.h"
#include "game/world/teleports/TeleportCommand.h"

namespace Marovane::World {

namespace {

using Conversations::QuestProgress::HasReached;
using Conversations::QuestProgress::IsAt;
using Conversations::QuestProgress::MoveTo;

// Gives null for an actor that is not in the scene; callers test for it before they act.
IActor* FindActor(ActorId id) {
    return Inject::Get<IActorDictionary>()->FindActor(id);
}

// Changes the home for one phase of the day only. Phase and home are both dereferenced here, so a
// caller must have checked them first.
void SetHome(const Ref<DayCyclePhaseDefinition>& phase, ActorId actor, const Ref<HomeDefinition>& home) {
    Inject::Get<IDayPhaseHomeSetter>()->SetHomeForActorAtPhase(phase->Id(), actor, home->Id());
}

} // namespace

void QuestTuple::Describe(TypeBuilder<QuestTuple>& type) {
    type.Field("quest", &QuestTuple::quest);
    type.Field("state", &QuestTuple::state);
}

void GenericRegionTriggerSetQuest::Describe(TypeBuilder<GenericRegionTriggerSetQuest>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("requiredQuestState", &GenericRegionTriggerSetQuest::requiredQuestState);
    type.Field("setQuestState", &GenericRegionTriggerSetQuest::setQuestState);
    type.Field("lossyCompare", &GenericRegionTriggerSetQuest::lossyCompare);
}

void GenericRegionTriggerSetQuest::Trigger() const {
    const auto& [quest, state] = requiredQuestState;
    // The quest tested and the quest moved may differ. If they do, or with lossyCompare, the
    // condition can still hold after the move, and then every further crossing calls MoveTo again.
    if (lossyCompare ? HasReached(quest, state) : IsAt(quest, state))
        MoveTo(setQuestState.quest, setQuestState.state);
}

void MonoRegionLeaveMuseumHandler::Describe(TypeBuilder<MonoRegionLeaveMuseumHandler>& type) {
    using Self = MonoRegionLeaveMuseumHandler;
    type.Base<GenericRegionTrigger>();
    type.Field("quest", &Self::quest);
    type.Field("stateStarted", &Self::stateStarted);
    type.Field("stateFinished", &Self::stateFinished);
    type.Field("sendingPeopleHomeQuest", &Self::sendingPeopleHomeQuest);
}

void MonoRegionLeaveMuseumHandler::EnterRegionBehaviour(IActor&) {
    // Moving the quest to its finished state below makes this test fail from then on, so the
    // second quest is not started again by the next visitor.
    if (!IsAt(quest, stateStarted))
        return;

    MoveTo(quest, stateFinished);
    // The same state entry serves both quests: it is what the first must be in and what the second
    // is set to.
    MoveTo(sendingPeopleHomeQuest, stateStarted);
}

void GenericRegionTriggerSetNewHome::Describe(TypeBuilder<GenericRegionTriggerSetNewHome>& type) {
    using Self = GenericRegionTriggerSetNewHome;
    type.Base<GenericRegionTrigger>();
    type.Field("ignoreQuestState", &Self::ignoreQuestState);
    type.Field("questEntry", &Self::questEntry);
    type.Field("questState", &Self::questState);
    type.Field("newState", &Self::newState);
    type.Field("newHome", &Self::newHome);
    type.Field("dayPhase", &Self::dayPhase);
    type.Field("targetActor", &Self::targetActor);
}

void GenericRegionTriggerSetNewHome::Trigger() const {
    // The quest and its state count as connections only when they are going to be tested. An empty
    // newState is no reason to stop: the home is set and the quest stays where it is.
    const bool isConnected =
        newHome && dayPhase && targetActor && (ignoreQuestState || (questEntry && questState));
    if (!isConnected) {
        Log::Warning("GenericRegionTriggerSetNewHome is missing one or more connections. ({})",
                     Owner().Name());
        return;
    }
    if (!ignoreQuestState && !IsAt(questEntry, questState))
        return;

    SetHome(dayPhase, targetActor->Id(), newHome);
    // Without a quest or a state to move it to, there is no quest step to take.
    MoveTo(questEntry, newState);
}

void GenericRegionTriggerTeleporter::Describe(TypeBuilder<GenericRegionTriggerTeleporter>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("destinationTransform", &GenericRegionTriggerTeleporter::destinationTransform);
    type.Field("newHome", &GenericRegionTriggerTeleporter::newHome);
    type.Field("dayPhase", &GenericRegionTriggerTeleporter::dayPhase);
}

void GenericRegionTriggerTeleporter::Trigger(const IActor& entering) const {
    // The lookup by id yields an actor that can be changed, which the const parameter does not
    // allow, and drops one that is no longer in the scene.
    IActor* actor = FindActor(entering.Id());
    if (!actor)
        return;

    // The two halves are independent: a trigger may only teleport, only rehome, or do both.
    if (destinationTransform)
        TeleportCommand::Issue(*actor, destinationTransform->Position());
    if (newHome && dayPhase)
        SetHome(dayPhase, actor->Id(), newHome);
}

void GenericRegionTriggerQuestTeleporter::Describe(TypeBuilder<GenericRegionTriggerQuestTeleporter>& type) {
    using Self = GenericRegionTriggerQuestTeleporter;
    type.Base<GenericRegionTrigger>();
    type.Field("questEntryToCheck", &Self::questEntryToCheck);
    type.Field("requiredQuestStateToTeleport", &Self::requiredQuestStateToTeleport);
    type.Field("stateToSetToAfterTeleport", &Self::stateToSetToAfterTeleport);
    type.Field("actorToTeleport", &Self::actorToTeleport);
    type.Field("destinationTransform", &Self::destinationTransform);
    type.Field("newHomeToSet", &Self::newHomeToSet);
    type.Field("dayPhase", &Self::dayPhase);
}

void GenericRegionTriggerQuestTeleporter::Trigger() {
    // The configured actor moves, not the one that came in; while it is away there is nobody to move.
    if (IActor* actor = FindActor(IdOf(actorToTeleport)))
        ExecuteTriggerBehaviour(*actor);
}

bool GenericRegionTriggerQuestTeleporter::IsQuestReady() const {
    return IsAt(questEntryToCheck, requiredQuestStateToTeleport);
}

void GenericRegionTriggerQuestTeleporter::ExecuteTriggerBehaviour(IActor& actor) {
    // The test sits here and not in Trigger, so an override has to make it for itself before
    // adding effects of its own.
    if (!IsQuestReady())
        return;

    TeleportAndSetNewHome(actor);
    // With a different state to go to, this keeps the next crossing from moving the actor again.
    // If that state is empty the quest stays put, and the actor is sent off at each crossing while
    // the quest remains there.
    MoveTo(questEntryToCheck, stateToSetToAfterTeleport);
}

void GenericRegionTriggerQuestTeleporter::TeleportAndSetNewHome(IActor& actor) const {
    if (destinationTransform) {
        // The result is dropped on purpose: the home is set and the quest moves on whatever
        // becomes of the message.
        static_cast<void>(
            actor.SendMessage(MoveToPointMessage{.destination = destinationTransform->Position(),
                                                 .teleport = true,
                                                 .timeoutDuration = 0.0f,
                                                 .minDistance = 0.0f}));
    }

    // SetHome needs both. Lacking either, the actor has still been moved, and
    // ExecuteTriggerBehaviour still moves the quest on.
    if (newHomeToSet && dayPhase)
        SetHome(dayPhase, actor.Id(), newHomeToSet);
    else
        Log::Info("Failed to set Home, is the NewHome or DayPhase null?");
}

void ItemAndInventoryConfig::Describe(TypeBuilder<ItemAndInventoryConfig>& type) {
    type.Field("item", &ItemAndInventoryConfig::item);
    type.Field("inventory", &ItemAndInventoryConfig::inventory);
}

void SpecialQuestTeleporter::Describe(TypeBuilder<SpecialQuestTeleporter>& type) {
    type.Base<GenericRegionTriggerQuestTeleporter>();
    type.Field("itemsToTake", &SpecialQuestTeleporter::itemsToTake);
    type.Field("paintingItemsToGive", &SpecialQuestTeleporter::paintingItemsToGive);
    type.Field("itemsToGive", &SpecialQuestTeleporter::itemsToGive);
}

void SpecialQuestTeleporter::ExecuteTriggerBehaviour(IActor& actor) {
    // Must come before the base call, which tests the same thing but returns nothing: without it
    // items would change hands even when the base had refused. It can't come after, since by then
    // the quest may have left the required state.
    if (!IsQuestReady())
        return;

    GenericRegionTriggerQuestTeleporter::ExecuteTriggerBehaviour(actor);
    for (const Ref<ItemEntryBase>& item : itemsToTake) {
        // One is taken per entry, so an item listed twice is taken twice. Empty entries are passed
        // over.
        if (item)
            Items::ActorInventory::TakeItems(actor, item->Reference(), 1);
    }
    // The references spare a copy of both lists, and their order here is the order of giving.
    for (const auto& entries : {std::cref(paintingItemsToGive), std::cref(itemsToGive)}) {
        for (const ItemAndInventoryConfig& entry : entries.get())
            Give(actor, entry);
    }
}

void SpecialQuestTeleporter::Give(const IActor& actor, const ItemAndInventoryConfig& entry) const {
    IInventory* inventory = Items::ActorInventory::FindExpected(actor.Id(), entry.inventory.get());
    // Only this entry is skipped; the caller's loop goes on to the next.
    if (!inventory)
        return;

    // An entry without an item falls back to a default id, so the single validity test below
    // covers it along with an item whose reference is not valid.
    const ItemId item = entry.item ? entry.item->Reference() : ItemId();
    if (item.IsValid())
        inventory->Give({item, 1});
}

void RegionStartConversationIfQuestState::Describe(TypeBuilder<RegionStartConversationIfQuestState>& type) {
    using Self = RegionStartConversationIfQuestState;
    type.Base<GenericRegionTrigger>();
    type.Field("needsQuestState", &Self::needsQuestState);
    type.Field("questEntry", &Self::questEntry);
    type.Field("questState", &Self::questState);
    type.Field("speaker", &Self::speaker);
    type.Field("conversant", &Self::conversant);
    type.Field("conversationConfig", &Self::conversationConfig).Required();
    type.Field("trigger", &Self::trigger);
}

void RegionStartConversationIfQuestState::Trigger() const {
    if (needsQuestState && !IsAt(questEntry, questState))
        return;

    const auto tracker = Inject::Get<IActorConversationTracker>();
    // The config is tested first because the call after it dereferences it. The tracker is asked
    // by id, so it can refuse before any actor is looked up.
    if (!conversationConfig ||
        !tracker->CanStartConversation(*conversationConfig, IdOf(speaker), IdOf(conversant), trigger))
        return;

    // Both must be here: a conversation with somebody who has gone has nobody to turn to.
    IActor* speakerActor = FindActor(IdOf(speaker));
    IActor* conversantActor = FindActor(IdOf(conversant));
    if (!speakerActor || !conversantActor)
        return;

    // Created only once nothing can refuse any more, so a trigger that comes to nothing leaves no
    // stray object in the scene.
    GameObject& anchor = GameObject::Create("Conversation");
    tracker->StartConversation(&anchor, *conversationConfig, *speakerActor, *conversantActor, trigger);

    for (IActor* actor : {speakerActor, conversantActor}) {
        constexpr float stopAtOnce = 0.0f;
        // Sending each actor to the spot where it already stands is what stops it.
        actor->IssueCommand(std::make_shared<Conversations::MoveCommandment>(*actor, actor->Position(),
                                                                             stopAtOnce, stopAtOnce));
    }
    Conversations::LookAtCommandment::Issue(*speakerActor, conversantActor->Position(), 0.0f);
    Conversations::LookAtCommandment::Issue(*conversantActor, speakerActor->Position(), 0.0f);
}

void MonoCharacterBlockerRegion::Describe(TypeBuilder<MonoCharacterBlockerRegion>& type) {
    using Self = MonoCharacterBlockerRegion;
    type.Base<GenericRegionTrigger>();
    type.Field("actorDefinition", &Self::actorDefinition);
    type.Field("dayCyclePhaseToSetTo", &Self::dayCyclePhaseToSetTo);
    type.Field("homeToSetTo", &Self::homeToSetTo);
    type.Field("destinationTransform", &Self::destinationTransform);
}

void MonoCharacterBlockerRegion::EnterRegionBehaviour(IActor&) {
    IActor* actor = FindActor(IdOf(actorDefinition));
    if (!actor || !homeToSetTo)
        return;
    // Comes before the teleport, so a character that already lives there is left wherever it is
    // now.
    if (Inject::Get<IActorHomeTracker>()->GetHome(actor->Id())->Id() == homeToSetTo->Id())
        return;

    if (destinationTransform)
        TeleportCommand::Issue(*actor, destinationTransform->Position());
    // Without a phase the character is moved but not rehomed. The home test above then doesn't
    // stop the next entry, which moves it again.
    if (dayCyclePhaseToSetTo)
        SetHome(dayCyclePhaseToSetTo, actor->Id(), homeToSetTo);
}

void MonoStudioCTATrigger::Describe(TypeBuilder<MonoStudioCTATrigger>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("questEntry", &MonoStudioCTATrigger::questEntry);
    type.Field("stateCriteria", &MonoStudioCTATrigger::stateCriteria);
    type.Field("stateToSetTo", &MonoStudioCTATrigger::stateToSetTo);
}

void MonoStudioCTATrigger::ExitRegionBehaviour(IActor&) {
    // An exit while the quest is in another state leaves the flag alone, so a later exit can still
    // succeed.
    if (hasTriggered || !IsAt(questEntry, stateCriteria))
        return;

    // Set before the coroutine starts: the quest keeps its old state until the next frame, and a
    // second actor leaving in between would otherwise start another one.
    hasTriggered = true;
    StartCoroutine(SetNextFrame());
}

Routine MonoStudioCTATrigger::SetNextFrame() {
    co_await NextFrame{};
    // The state is not tested again after the wait, so this overrides any change made to the quest
    // during that frame.
    MoveTo(questEntry, stateToSetTo);
}

void RegionBarkTrigger::Describe(TypeBuilder<RegionBarkTrigger>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("needsQuestState", &RegionBarkTrigger::needsQuestState);
    type.Field("questEntry", &RegionBarkTrigger::questEntry);
    type.Field("questState", &RegionBarkTrigger::questState);
}

void RegionBarkTrigger::Trigger() {
    // The flag is tested first, so once the bark has played the quest is no longer asked about.
    if (hasBeenPlayed || (needsQuestState && !IsAt(questEntry, questState)))
        return;
    auto* barkTrigger = Owner().GetComponent<Gossiping::MonoCustomBarkTrigger>();
    if (!barkTrigger) {
        // Returns with the flag unset, so the error is logged again at every crossing that the
        // quest allows.
        Log::Error("'{}' has a region bark trigger but nothing to bark with", Owner().Name());
        return;
    }
    barkTrigger->StartBarkConversation();
    // Set only after the bark was started: a crossing refused for its quest state or a missing
    // component doesn't use up the one chance.
    hasBeenPlayed = true;
}

} // namespace Marovane::World
