/*
 * Drives a cat that waits and then runs away, with every step of progress held as a quest state
 * instead of in the component. Entering the region or arriving at the run's end just writes a new
 * state. The broadcast of that change comes back through OnQuestChanged, which shows or hides the
 * cat, arms the region trigger and starts the run. The trigger and motor must exist before
 * activation, since applying the current state uses both.
 */
#include "game/world/cat/CatTeaseSequence.h"

#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "game/activation/Activator.h"
#include "game/contracts/activation/ActivationOrderId.h"
#include "game/core/IdentityOf.h"
#include "game/core/authoring/FieldAttributes.h"

using namespace Marovane;

void CatTeaseSequence::QuestWithState::Describe(TypeBuilder<QuestWithState>& type) {
    Authoring::RequireNotNullOrEmpty(type.Field("quest", &QuestWithState::quest));
    Authoring::RequireNotNullOrEmpty(type.Field("state", &QuestWithState::state));
}

void CatTeaseSequence::Describe(TypeBuilder<CatTeaseSequence>& type) {
    type.Field("unavailableWhen", &CatTeaseSequence::unavailableWhen);
    type.Field("unstartedWhen", &CatTeaseSequence::unstartedWhen);
    Authoring::RequireNotNullOrEmpty(type.Field("sequenceQuest", &CatTeaseSequence::sequenceQuest));
    Authoring::RequireNotNullOrEmpty(type.Field("defaultState", &CatTeaseSequence::defaultState));
    Authoring::RequireNotNullOrEmpty(type.Field("availableState", &CatTeaseSequence::availableState));
    Authoring::RequireNotNullOrEmpty(type.Field("runningAwayState", &CatTeaseSequence::runningAwayState));
    Authoring::RequireNotNullOrEmpty(type.Field("finishedState", &CatTeaseSequence::finishedState));
    Authoring::RequireNotNullOrEmpty(type.Field("disabledState", &CatTeaseSequence::disabledState));
    type.Field("catObject", &CatTeaseSequence::catObject).Required();
    type.Field("motorConfig", &CatTeaseSequence::motorConfig).Required();
    Authoring::RequireNotNullOrEmpty(type.Field("runAwayRegion", &CatTeaseSequence::runAwayRegion));
    Authoring::RequireNotNullOrEmpty(type.Field("triggeringActor", &CatTeaseSequence::triggeringActor));
    type.Field("runToPoint", &CatTeaseSequence::runToPoint).Required();
}

void CatTeaseSequence::OnCreate() {
    // Reports only the entering of the one chosen actor. It has to be built before registering, as
    // Activate reaches OnQuestChanged, which uses the trigger without checking that it is there.
    runAwayPromptRegion.emplace(RegionTrigger::Callback(this, &CatTeaseSequence::Flee),
                                RegionTrigger::Callback(this, &CatTeaseSequence::IgnoreLeave),
                                RegionTrigger::SimpleConfig{.ignoreEnter = false,
                                                            .ignoreExit = true,
                                                            .isBlacklist = false,
                                                            .actor = triggeringActor->Id(),
                                                            .region = IdOf(runAwayRegion)});
    // The motor is not a component, so this class steps it in OnUpdate and destroys it in
    // OnDestroy.
    motor = catObject ? motorConfig->Create(*catObject) : nullptr;
    Activation::Activator::Register(*this, whenGameIsReady, ActivationOrderIdConsts::OrderQuestTriggers);
}

void CatTeaseSequence::OnDestroy() {
    // The activation service outlives the scene: it must not keep a cat that is gone.
    Activation::Activator::Deregister(*this);
    if (isActive)
        Deactivate();
    if (runAwayPromptRegion)
        runAwayPromptRegion->Disable();
    if (motor)
        motor->Destroy();
}

bool CatTeaseSequence::IsIn(const Ref<QuestStateConfig>& state) const {
    return questTracker->GetQuestState(sequenceQuest->Id()) == state->State();
}

void CatTeaseSequence::SetState(const Ref<QuestStateConfig>& state) {
    questTracker->SetQuestState(sequenceQuest->Id(), state->State());
}

void CatTeaseSequence::Activate() {
    const QuestId quest = sequenceQuest->Id();
    // A sequence that has achieved its finished state keeps it; any other, even one halfway
    // through running away, is set to disabled.
    if (unavailableWhen.quest &&
        questTracker->HasQuestStateBeenAchieved(unavailableWhen.quest->Id(),
                                                unavailableWhen.state->State()) &&
        !questTracker->HasQuestStateBeenAchieved(quest, finishedState->State()))
        SetState(disabledState);

    // Catches up with a start condition that was met before the handler was added. It comes after
    // the check above, so when both conditions hold, a default sequence is already disabled here
    // and does not become available.
    if (unstartedWhen.quest &&
        questTracker->HasQuestStateBeenAchieved(unstartedWhen.quest->Id(), unstartedWhen.state->State()) &&
        IsIn(defaultState))
        SetState(availableState);

    // Applies the present state by hand, because the handler is added only afterwards and does not
    // hear of the changes made above. A sequence found in running away starts its run again from
    // here.
    OnQuestChanged(quest, questTracker->GetQuestState(quest));
    questChangeBroadcaster->onQuestStateChanged.Add(this, &CatTeaseSequence::OnQuestChanged);
    isActive = true;
}

void CatTeaseSequence::Deactivate() {
    questChangeBroadcaster->onQuestStateChanged.Remove(this, &CatTeaseSequence::OnQuestChanged);
    isActive = false;
}

void CatTeaseSequence::OnQuestChanged(QuestId quest, QuestState state) {
    // News of the start quest only moves the sequence on from default; what is seen changes when
    // the sequence quest's own change arrives.
    if (unstartedWhen.quest && quest == unstartedWhen.quest->Id()) {
        if (state == unstartedWhen.state->State() && IsIn(defaultState))
            SetState(availableState);
        return;
    }
    if (quest != sequenceQuest->Id())
        return;

    const bool visible = state == availableState->State() || state == runningAwayState->State();
    // Acts only when visibility changes, so going from available to running away leaves the cat
    // and its motor as they are.
    if (catObject && catObject->IsActiveSelf() != visible) {
        if (motor)
            motor->SetEnabled(visible);
        catObject->SetActive(visible);
    }

    // The trigger listens in the available state alone, so the change to running away also disarms
    // it.
    if (state == availableState->State())
        runAwayPromptRegion->Enable();
    else if (runAwayPromptRegion->IsEnabled())
        runAwayPromptRegion->Disable();

    if (state == runningAwayState->State()) {
        // A repeated announcement replaces the run under way, so that two coroutines do not both
        // wait to set the finished state.
        running.Stop();
        running = StartCoroutine(RunAway());
    }
}

void CatTeaseSequence::Flee(IActor&) {
    SetState(runningAwayState);
}

Routine CatTeaseSequence::RunAway() {
    if (!motor || !runToPoint)
        co_return;

    const Vec3 target = runToPoint->Position();
    motor->SetTarget(target);
    // This only waits: the motor is moved by OnUpdate. The target was read once, so moving the
    // point during a run has no effect.
    while (glm::distance(motor->Position(), target) > arrivedDistance)
        co_await NextFrame{};
    // Ends the run through the quest again: OnQuestChanged then hides the cat and switches its
    // motor off.
    SetState(finishedState);
}

void CatTeaseSequence::OnUpdate() {
    if (motor && motor->Enabled())
        motor->Update(Time::Delta());
}

Quat CatTeaseSequence::MotorRotation() const {
    return motor ? motor->Rotation() : noRotation;
}
