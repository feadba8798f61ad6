#pragma once

#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IGameTime.h"
#include "game/world/regions/GenericRegionTrigger.h"

// The region triggers that carry the story: walking somewhere moves a quest on, rehomes or moves somebody, or
// starts a conversation. Each reacts the same way to entering as to leaving, unless it says otherwise; the
// authored `ignoreEnterBehaviour` and `ignoreExitBehaviour` choose.
namespace Marovane::World {

/// A quest with one of its states.
struct QuestTuple {
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> state;

    static void Describe(TypeBuilder<QuestTuple>& type);
};

/// Sets a quest's state when another quest is in a state, or with `lossyCompare` has come that far.
class GenericRegionTriggerSetQuest final : public GenericRegionTrigger {
public:
    QuestTuple requiredQuestState;
    QuestTuple setQuestState;
    bool lossyCompare = false;

    static void Describe(TypeBuilder<GenericRegionTriggerSetQuest>& type);

private:
    void EnterRegionBehaviour(IActor&) override { Trigger(); }
    void ExitRegionBehaviour(IActor&) override { Trigger(); }
    void Trigger() const;
};

/// On entering only: finishes the visit and hands over to whatever sends the visitors home.
class MonoRegionLeaveMuseumHandler final : public GenericRegionTrigger {
public:
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> stateStarted;
    Ref<QuestStateConfig> stateFinished;
    Ref<QuestIdDefinition> sendingPeopleHomeQuest;

    static void Describe(TypeBuilder<MonoRegionLeaveMuseumHandler>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override {}
};

/// Gives `targetActor` a new home for a phase of the day and moves a quest on, always or only while the
/// quest is in `questState`. Without a quest or a new state the home is still set.
class GenericRegionTriggerSetNewHome final : public GenericRegionTrigger {
public:
    bool ignoreQuestState = true;
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> questState;
    Ref<QuestStateConfig> newState;
    Ref<HomeDefinition> newHome;
    Ref<DayCyclePhaseDefinition> dayPhase;
    Ref<ActorIdDefinition> targetActor;

    static void Describe(TypeBuilder<GenericRegionTriggerSetNewHome>& type);

private:
    void EnterRegionBehaviour(IActor&) override { Trigger(); }
    void ExitRegionBehaviour(IActor&) override { Trigger(); }
    void Trigger() const;
};

/// Puts whoever comes in at `destinationTransform` and, given both, gives them a new home for a phase.
class GenericRegionTriggerTeleporter final : public GenericRegionTrigger {
public:
    Handle<Transform> destinationTransform;
    Ref<HomeDefinition> newHome;
    Ref<DayCyclePhaseDefinition> dayPhase;

    static void Describe(TypeBuilder<GenericRegionTriggerTeleporter>& type);

private:
    void EnterRegionBehaviour(IActor& actor) override { Trigger(actor); }
    void ExitRegionBehaviour(IActor& actor) override { Trigger(actor); }
    void Trigger(const IActor& actor) const;
};

/// While a quest is in a state, sends one given actor, whoever came in, to `destinationTransform` with a new
/// home, and moves the quest on. Nothing happens while that actor is not in the scene.
class GenericRegionTriggerQuestTeleporter : public GenericRegionTrigger {
public:
    Ref<QuestIdDefinition> questEntryToCheck;
    Ref<QuestStateConfig> requiredQuestStateToTeleport;
    Ref<QuestStateConfig> stateToSetToAfterTeleport; ///< May be empty.
    Ref<ActorIdDefinition> actorToTeleport;
    Handle<Transform> destinationTransform;
    Ref<HomeDefinition> newHomeToSet;
    Ref<DayCyclePhaseDefinition> dayPhase;

    static void Describe(TypeBuilder<GenericRegionTriggerQuestTeleporter>& type);

    /// The same move for any actor, without the quest.
    void TeleportOnQuestAchieved(IActor& targetActor) const { TeleportAndSetNewHome(targetActor); }

protected:
    virtual void ExecuteTriggerBehaviour(IActor& actor);
    bool IsQuestReady() const;
    void TeleportAndSetNewHome(IActor& actor) const;

private:
    void EnterRegionBehaviour(IActor&) override { Trigger(); }
    void ExitRegionBehaviour(IActor&) override { Trigger(); }
    void Trigger();
};

/// An item and the pocket it goes into; the main inventory when `inventory` is empty.
struct ItemAndInventoryConfig {
    Ref<ItemEntryBase> item;
    Ref<SubInventoryDefinition> inventory;

    static void Describe(TypeBuilder<ItemAndInventoryConfig>& type);
};

/// The quest teleporter that also takes things from the actor and gives it others, paintings first. What does
/// not fit is dropped; a missing pocket is logged and the rest is still given.
class SpecialQuestTeleporter final : public GenericRegionTriggerQuestTeleporter {
public:
    std::vector<Ref<ItemEntryBase>> itemsToTake;
    std::vector<ItemAndInventoryConfig> paintingItemsToGive;
    std::vector<ItemAndInventoryConfig> itemsToGive;

    static void Describe(TypeBuilder<SpecialQuestTeleporter>& type);

private:
    void ExecuteTriggerBehaviour(IActor& actor) override;
    void Give(const IActor& actor, const ItemAndInventoryConfig& entry) const;
};

/// Starts a conversation between two actors, stopping them where they stand and turning them to each other,
/// always or only while a quest is in a state. Nothing happens unless both are in the scene.
class RegionStartConversationIfQuestState final : public GenericRegionTrigger {
public:
    bool needsQuestState = false;
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> questState;
    Ref<ActorIdDefinition> speaker;
    Ref<ActorIdDefinition> conversant;
    Ref<IConversationConfig> conversationConfig;
    ConversationTrigger trigger;

    static void Describe(TypeBuilder<RegionStartConversationIfQuestState>& type);

private:
    void EnterRegionBehaviour(IActor&) override { Trigger(); }
    void ExitRegionBehaviour(IActor&) override { Trigger(); }
    void Trigger() const;
};

/// Has the bark trigger beside it speak, the first time that somebody comes or goes while the quest allows it.
/// It speaks once in the life of the component: a scene loaded anew may hear it again.
class RegionBarkTrigger final : public GenericRegionTrigger {
public:
    bool needsQuestState = false;
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> questState;

    static void Describe(TypeBuilder<RegionBarkTrigger>& type);

private:
    void EnterRegionBehaviour(IActor&) override { Trigger(); }
    void ExitRegionBehaviour(IActor&) override { Trigger(); }
    void Trigger();

    bool hasBeenPlayed = false;
};

/// Whenever anybody comes in, moves a character away and into a new home, unless it lives there already.
class MonoCharacterBlockerRegion final : public GenericRegionTrigger {
public:
    Ref<ActorIdDefinition> actorDefinition;
    Ref<DayCyclePhaseDefinition> dayCyclePhaseToSetTo;
    Ref<HomeDefinition> homeToSetTo;
    Handle<Transform> destinationTransform;

    static void Describe(TypeBuilder<MonoCharacterBlockerRegion>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override {}
};

/// On leaving only: the first time an actor walks out while the quest is in `stateCriteria`, moves the quest
/// to `stateToSetTo` one frame later. It remembers that for as long as the scene lasts.
class MonoStudioCTATrigger final : public GenericRegionTrigger {
public:
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> stateCriteria;
    Ref<QuestStateConfig> stateToSetTo;

    static void Describe(TypeBuilder<MonoStudioCTATrigger>& type);

private:
    void EnterRegionBehaviour(IActor&) override {}
    void ExitRegionBehaviour(IActor&) override;
    Routine SetNextFrame();

    bool hasTriggered = false;
};

} // namespace Marovane::World
