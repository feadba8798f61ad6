#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/objects/SceneProps.h"
#include "game/contracts/world/IGameTime.h"
#include "game/conversation/quests/GenericQuestTrigger.h"
#include "game/world/regions/GenericRegionTrigger.h"

// The museum's gate, and the end of a visit, when the visitors go home one after another.
namespace Marovane::World {

/// When the visit reaches its state in play, gives each visitor a token that says "go home", and then, unless
/// the sending home has already finished, takes the tokens back one visitor at a time, halting each for a
/// further 5 to 10 seconds before they leave. After a load, visitors who still hold their tokens are sent
/// home the same way.
class MonoLeaveMuseumQuestTrigger final : public Conversations::GenericQuestTrigger {
public:
    Ref<QuestStateConfig> stateStarted; ///< Kept for the data; nothing reads it.
    Ref<QuestStateConfig> stateFinished;
    std::vector<Ref<ActorIdDefinition>> actorsToSendHome;
    Ref<QuestIdDefinition> sendingPeopleHomeQuest;
    Ref<DayCyclePhaseDefinition> oldHomePhase;
    Ref<ItemEntryBase> sendHomeToken;
    Ref<SubInventoryDefinition> tokenSubInventory;

    static void Describe(TypeBuilder<MonoLeaveMuseumQuestTrigger>& type);

private:
    void OnQuestStateAchievedBehaviour(bool isLoad) override;
    void HandOutTokens() const;
    void SendHomeInTurn() const;
    void SendHome(IActor& actor) const;
};

/// Opens the gate for whoever holds a key or the master key, and locks it behind anybody who leaves before
/// the quest has come to its state.
class MuseumGateRegionDoorUnlocker final : public GenericRegionTrigger {
public:
    Ref<ItemEntryBase> key;
    Ref<ItemEntryBase> superKey;
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> questState;

    static void Describe(TypeBuilder<MuseumGateRegionDoorUnlocker>& type);

    /// Takes every key, but not the master key, from an actor who has one, and shuts the gate.
    void RemoveBasicKeyAndLockDoor(const IActor& actor);

private:
    void OnCreate() override;
    void EnterRegionBehaviour(IActor& actor) override;
    void ExitRegionBehaviour(IActor& actor) override;
    void Shut();

    Handle<IOpenableDoor> door;
};

/// Once the quest has come to its state, takes the key from whoever walks in, with the gate manager beside it.
class MuseumGateRegionStealKeyCloseDoor final : public GenericRegionTrigger {
public:
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> questState;

    static void Describe(TypeBuilder<MuseumGateRegionStealKeyCloseDoor>& type);

private:
    void OnCreate() override;
    void EnterRegionBehaviour(IActor& actor) override;
    void ExitRegionBehaviour(IActor&) override {}

    Handle<MuseumGateRegionDoorUnlocker> gateManager;
};

} // namespace Marovane::World
