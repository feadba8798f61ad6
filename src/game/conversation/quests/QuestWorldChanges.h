/*
 * Carries a quest's progress over into services outside the quest tracker: emotions, the game
 * clock and the homes of actors. The triggers get those services by injection at the moment they
 * act, apart from the delayed setter, which holds its quest tracker as a member. That setter is
 * also the only one that waits, running a coroutine between the achieved state and its effects.
 */
#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/contracts/world/IGameTime.h"
#include "game/conversation/quests/GenericQuestTrigger.h"
#include "game/core/IdentityOf.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

// Quest triggers that change a mood, the clock or a home.

/// Gives an actor an emotion from that state on or, with `inverse`, until then.
class SetActorEmotionQuestTrigger final : public GenericQuestTrigger {
public:
    Ref<ActorDefinition> actor;
    Ref<EmotionEntry> emotion;
    // Identifies who gave the emotion. The push and the pop pass the same source, so the pop names
    // exactly what this trigger pushed.
    Ref<EmotionSourceEntry> source;
    bool inverse = false;

    static void Describe(TypeBuilder<SetActorEmotionQuestTrigger>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("actor", &SetActorEmotionQuestTrigger::actor);
        type.Field("emotion", &SetActorEmotionQuestTrigger::emotion);
        type.Field("source", &SetActorEmotionQuestTrigger::source);
        type.Field("inverse", &SetActorEmotionQuestTrigger::inverse);
    }

private:
    void BeforeActivate() override {
        // Only the inverse form has something to do beforehand: it pushes the emotion now, and
        // achievement pops it. The normal form pushes on achievement and has nothing to take back
        // here.
        if (inverse)
            SetFeeling(true);
    }

    void OnQuestStateAchievedBehaviour(bool) override { SetFeeling(!inverse); }

    void SetFeeling(bool isFelt) {
        // All three references are needed to name an emotion, so a trigger with one of them unset
        // does nothing, both before and after the state.
        if (!actor || !emotion || !source)
            return;

        const auto emotions = Inject::Get<IActorEmotionalStates>();
        if (isFelt)
            emotions->PushEmotion(actor->Id(), emotion->Id(), source->Source());
        else
            emotions->PopEmotion(actor->Id(), emotion->Id(), source->Source());
    }
};

/// Holds the clock in a phase for as long as the scene lasts.
class SetDayPhaseOnQuestChange final : public GenericQuestTrigger {
public:
    Ref<DayCyclePhaseDefinition> dayPhase;

    static void Describe(TypeBuilder<SetDayPhaseOnQuestChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("dayPhase", &SetDayPhaseOnQuestChange::dayPhase).Required();
    }

private:
    void OnQuestStateAchievedBehaviour(bool) override {
        // Pushed and not popped anywhere in this class. IdOf gets a reference that Describe marks
        // as required.
        Inject::Get<IGameTime>()->PushFixedState(IdOf(dayPhase));
    }
};

/// A while after the state is reached, moves another quest on and gives an actor a new home.
/// A load starts the wait again.
class MonoCatDelayedQuestSetter final : public GenericQuestTrigger {
public:
    Ref<QuestIdDefinition> questEntryToSet;
    Ref<QuestStateConfig> questStateToSet;
    Ref<ActorIdDefinition> actorToRehome;
    Ref<DayCyclePhaseDefinition> dayPhase;
    Ref<HomeDefinition> home;
    // In seconds, as WaitSeconds takes it: the default of 360 is six minutes.
    float delayTime = 360.0f;

    static void Describe(TypeBuilder<MonoCatDelayedQuestSetter>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("questEntryToSet", &MonoCatDelayedQuestSetter::questEntryToSet).Required();
        type.Field("questStateToSet", &MonoCatDelayedQuestSetter::questStateToSet).Required();
        type.Field("actorToRehome", &MonoCatDelayedQuestSetter::actorToRehome).Required();
        type.Field("dayPhase", &MonoCatDelayedQuestSetter::dayPhase).Required();
        type.Field("home", &MonoCatDelayedQuestSetter::home).Required();
        type.Field("delayTime", &MonoCatDelayedQuestSetter::delayTime);
    }

private:
    // Deliberately empty: the work hangs on the exact callback below, so this more general one
    // must not start a second wait.
    void OnQuestStateAchievedBehaviour(bool) override {}

    void OnQuestStateAchievedBehaviourExact(bool) override {
        // If the target quest has already reached its state, no wait starts. A load made after the
        // change therefore neither sets the quest again nor moves the actor again.
        if (!quests->HasQuestStateBeenAchieved(IdOf(questEntryToSet), IdOf(questStateToSet)))
            StartCoroutine(SetAfterDelay());
    }

    Routine SetAfterDelay() {
        co_await WaitSeconds{delayTime};

        // The quest moves first, so listeners to that change run before the new home is set. The
        // home applies to the one authored day phase.
        quests->SetQuestState(IdOf(questEntryToSet), IdOf(questStateToSet));
        Inject::Get<IDayPhaseHomeSetter>()->SetHomeForActorAtPhase(IdOf(dayPhase), IdOf(actorToRehome),
                                                                   IdOf(home));
    }

    InjectReference<IQuestTracker> quests;
};

} // namespace Marovane::Conversations
