#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IGameTime.h"
#include "game/contracts/world/RegionId.h"
#include "game/contracts/world/RegionTrigger.h"
#include "game/conversation/quests/GenericQuestTrigger.h"

#include <optional>

// Quest triggers that move people about when a quest reaches its state.
namespace Marovane::World {

/// Carries the actor here, with the player's own flourish, when the quest reaches the state in play.
class MonoMarovaneTeleporter final : public Conversations::GenericQuestTrigger {
public:
    Ref<ActorDefinition> actorDefinition;
    Ref<QuestStateConfig> stateToSetToAfterTeleport; ///< Kept for the data; nothing reads it.

    static void Describe(TypeBuilder<MonoMarovaneTeleporter>& type);

private:
    void OnQuestStateAchievedBehaviour(bool isLoad) override;
};

/// Rows the actor to the square when the quest reaches the state in play. Apart from that, it holds the clock
/// on `introPhase` while the actor is in `introRegion`, and lets go when the actor leaves or this is disabled.
class MonoIntroBoatQuestListener final : public Conversations::GenericQuestTrigger {
public:
    Ref<ActorDefinition> actorDefinition;
    Ref<RegionEntry> introRegion;
    Ref<DayCyclePhaseDefinition> introPhase;

    static void Describe(TypeBuilder<MonoIntroBoatQuestListener>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestStateAchievedBehaviour(bool isLoad) override;

    void OnEnterIntro(IActor&);
    void OnLeaveIntro(IActor&);

    std::optional<RegionTrigger> regionTrigger;
    bool isHoldingPhase = false;
};

/// Moves the actor to `destinationTransform` and gives it a new home when the quest reaches the state in play,
/// keeping its present home for `oldHomePhase` if asked.
class MonoTeleportOnQuestAchieved final : public Conversations::GenericQuestTrigger {
public:
    Ref<ActorDefinition> actorDefinition;
    Handle<Transform> destinationTransform;
    Ref<HomeDefinition> newHome;
    Ref<DayCyclePhaseDefinition> dayPhase;
    bool saveOldHome = false;
    Ref<DayCyclePhaseDefinition> oldHomePhase;

    static void Describe(TypeBuilder<MonoTeleportOnQuestAchieved>& type);

private:
    void OnQuestStateAchievedBehaviour(bool isLoad) override;
};

/// Puts a companion where the boat left them once another quest has come far enough, on loading as in play.
class MonoTeleportCompanionIfBoatIsStolen final : public Conversations::GenericQuestTrigger {
public:
    Ref<ActorDefinition> actorDefinition;
    Handle<Transform> destinationTransform;
    Ref<HomeDefinition> newHome;
    Ref<DayCyclePhaseDefinition> dayPhase;
    Ref<QuestIdDefinition> questPrerequisite;
    Ref<QuestStateConfig> statePrerequisite;

    static void Describe(TypeBuilder<MonoTeleportCompanionIfBoatIsStolen>& type);

private:
    void OnQuestStateAchievedBehaviour(bool isLoad) override;
};

} // namespace Marovane::World
