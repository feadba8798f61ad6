/*
 * Lets quest progress drive animators. The one-way triggers write once the state is achieved,
 * while the toggles write one value on entering it and the opposite on leaving. They all ignore
 * whether the call comes from a load, so catching up writes the same parameters as a live change.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "game/conversation/quests/GenericQuestTrigger.h"

namespace Marovane::Conversations {

// Quest triggers that set a parameter of an animator.

class GenericQuestTriggerAnimBool final : public GenericQuestTrigger {
public:
    std::string boolName;
    bool valueToSet = false;

    static void Describe(TypeBuilder<GenericQuestTriggerAnimBool>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("boolName", &GenericQuestTriggerAnimBool::boolName);
        type.Field("valueToSet", &GenericQuestTriggerAnimBool::valueToSet);
    }

private:
    void OnQuestStateAchievedBehaviour(bool) override {
        Owner().RequireComponent<Animator>().SetBool(boolName, valueToSet);
    }
};

// Does nothing on an object without an animator. The flag is only raised here, so it stays up when
// the quest moves on.
class HoistFlag final : public GenericQuestTrigger {
    void OnQuestStateAchievedBehaviour(bool) override {
        if (auto* animator = Owner().GetComponent<Animator>())
            animator->SetBool("hoistFlag", true);
    }
};

class SetAnimTriggerOnQuestStateChange final : public GenericQuestTrigger {
public:
    std::string parameterName;

    static void Describe(TypeBuilder<SetAnimTriggerOnQuestStateChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("parameterName", &SetAnimTriggerOnQuestStateChange::parameterName);
    }

private:
    // Catching up fires this too, even when the quest is already past the state, so the trigger
    // can be set as a career loads.
    void OnQuestStateAchievedBehaviour(bool) override {
        if (auto* animator = Owner().GetComponent<Animator>())
            animator->SetTrigger(parameterName);
    }
};

// Catching up counts as a change, so the opposite of `value` is written when a load finds the
// quest elsewhere. With `value` false, entering the state writes false and leaving it writes true.
class SetAnimBoolOnQuestStateChange final : public GenericQuestTriggerToggle {
public:
    std::string parameterName;
    bool value = false;
    // In seconds, and applied on leaving the state as well as on entering it.
    float delay = 0.0f;

    static void Describe(TypeBuilder<SetAnimBoolOnQuestStateChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("parameterName", &SetAnimBoolOnQuestStateChange::parameterName);
        type.Field("value", &SetAnimBoolOnQuestStateChange::value);
        type.Field("delay", &SetAnimBoolOnQuestStateChange::delay);
    }

private:
    void OnQuestStateAchievedBehaviour(bool) override { SetLater(value); }
    void OnQuestStateUnachievedBehaviour(bool) override { SetLater(!value); }

    // The wait runs as a coroutine of this component, so a change that arrives while it is
    // inactive or disabled is only logged and the parameter keeps its value.
    void SetLater(bool newValue) {
        if (IsActiveAndEnabled())
            StartCoroutine(DelayBool(newValue));
        else
            Log::Warning("Unable to DelayBool(b) since the the Game Object is disabled");
    }

    // Each change starts its own routine, and none cancels an earlier one. With a delay of 2,
    // entering the state at second 0 and leaving it at second 1 writes `value` at 2 and its
    // opposite at 3.
    Routine DelayBool(bool newValue) {
        co_await WaitSeconds{delay};
        Owner().RequireComponent<Animator>().SetBool(parameterName, newValue);
    }
};

/// Lowers a piece of scenery while the quest is in the state.
class MoveScenery final : public GenericQuestTriggerToggle {
public:
    // Named in the data, so it may sit on another object, whereas the other classes here use the
    // animator of their owner.
    Handle<Animator> canvas2;

    static void Describe(TypeBuilder<MoveScenery>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("canvas2", &MoveScenery::canvas2).Required();
    }

private:
    void OnQuestStateAchievedBehaviour(bool) override { canvas2->SetBool("isUp", false); }
    // Also runs on a load that finds the quest outside the state, which puts the scenery up from
    // the start.
    void OnQuestStateUnachievedBehaviour(bool) override { canvas2->SetBool("isUp", true); }
};

} // namespace Marovane::Conversations
