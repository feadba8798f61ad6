#pragma once

#include "engine/base/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/actors/ActorEntityActivator.h"
#include "game/actors/motion/ActorMotorConfig.h"
#include "game/contracts/activation/IActivator.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/world/RegionTrigger.h"
#include "game/core/injection/Inject.h"

#include <optional>

/// The cat's little story, which is all in the state of its own quest: it shows up once a start condition
/// holds, waits, runs off to a point when the chosen actor comes near, and is gone.
///
/// default → available → running away → finished; disabled, when the unavailable condition already held as
/// the game came up. Only available and running away show the cat.
class CatTeaseSequence final : public Engine::Component, public Marovane::IActivateable {
public:
    struct QuestWithState {
        Engine::Ref<Marovane::QuestIdDefinition> quest;
        Engine::Ref<Marovane::QuestStateConfig> state;

        static void Describe(Engine::TypeBuilder<QuestWithState>& type);
    };

    QuestWithState unavailableWhen;
    QuestWithState unstartedWhen;
    Engine::Ref<Marovane::QuestIdDefinition> sequenceQuest;
    Engine::Ref<Marovane::QuestStateConfig> defaultState;
    Engine::Ref<Marovane::QuestStateConfig> availableState;
    Engine::Ref<Marovane::QuestStateConfig> runningAwayState;
    Engine::Ref<Marovane::QuestStateConfig> finishedState;
    Engine::Ref<Marovane::QuestStateConfig> disabledState;

    Engine::Handle<Engine::GameObject> catObject;
    Engine::Ref<Marovane::Actors::ActorMotorConfig> motorConfig;
    Engine::Ref<Marovane::RegionEntry> runAwayRegion;
    Engine::Ref<Marovane::ActorIdDefinition> triggeringActor;
    Engine::Handle<Engine::Transform> runToPoint;

    static void Describe(Engine::TypeBuilder<CatTeaseSequence>& type);

    void Activate() override;
    void Deactivate() override;

    bool IsActive() const { return isActive; }
    bool IsPromptEnabled() const { return runAwayPromptRegion && runAwayPromptRegion->IsEnabled(); }

    /// The cat's facing: its motor's, or none without one.
    Engine::Quat MotorRotation() const;

private:
    static constexpr float arrivedDistance = 0.1f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnQuestChanged(Marovane::QuestId quest, Marovane::QuestState state);
    void Flee(Marovane::IActor& actor);
    void IgnoreLeave(Marovane::IActor&) {}
    void SetState(const Engine::Ref<Marovane::QuestStateConfig>& state);
    bool IsIn(const Engine::Ref<Marovane::QuestStateConfig>& state) const;
    Engine::Routine RunAway();

    Marovane::InjectReference<Marovane::IQuestTracker> questTracker;
    Marovane::InjectReference<Marovane::IQuestChangeBroadcaster> questChangeBroadcaster;
    std::optional<Marovane::RegionTrigger> runAwayPromptRegion;
    std::shared_ptr<Marovane::IActorMotor> motor;
    Marovane::Actors::ActorEntityActivationCondition whenGameIsReady;
    Engine::RoutineHandle running;
    bool isActive = false;
};
