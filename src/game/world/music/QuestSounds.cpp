/*
 * Turns quest progress into music and sound. The triggers act when their base class reports that a
 * quest state was achieved, with a flag that tells loading from play. GenericQuestStateSFX instead
 * listens to quest changes itself, from Activate until Deactivate.
 */
#include "game/world/music/QuestSounds.h"

#include "game/activation/Activator.h"

namespace Marovane::World {

void GenericQuestJukeboxState::Describe(TypeBuilder<GenericQuestJukeboxState>& type) {
    type.Base<QuestTriggerBase>();
    type.Field("stateToSet", &GenericQuestJukeboxState::stateToSet).Required();
    type.Field("invertState", &GenericQuestJukeboxState::invertState);
}

void GenericQuestToggleJukeboxState::Describe(TypeBuilder<GenericQuestToggleJukeboxState>& type) {
    type.Base<QuestTriggerBase>();
    type.Field("stateToSet", &GenericQuestToggleJukeboxState::stateToSet).Required();
    type.Field("invertState", &GenericQuestToggleJukeboxState::invertState);
}

void GenericQuestSoundTrigger::OnQuestStateAchievedBehaviour(bool isLoad) {
    // A state reached in play is always heard; one reported during a load is heard if `doOnLoad`
    // is set.
    if (!isLoad || doOnLoad)
        sound->PlayOneShotAttached(GetTransform());
}

void GenericQuestSoundTrigger::Describe(TypeBuilder<GenericQuestSoundTrigger>& type) {
    type.Base<QuestTriggerBase>();
    type.Field("sound", &GenericQuestSoundTrigger::sound).Required();
    type.Field("doOnLoad", &GenericQuestSoundTrigger::doOnLoad);
}

void SpecialQuestTriggerEndMusicJukeboxState::OnQuestStateAchievedBehaviour(bool isLoad) {
    if (!isLoad && stateToSet)
        StartCoroutine(PlayForAWhile());
}

// Holds the state on for `timeUntilStop` seconds. At 0 or less there is no wait, so the state is
// switched on and straight off again.
Routine SpecialQuestTriggerEndMusicJukeboxState::PlayForAWhile() {
    jukebox->SetState(stateToSet->Id(), true);
    if (timeUntilStop > 0)
        co_await WaitSeconds{static_cast<float>(timeUntilStop)};
    jukebox->SetState(stateToSet->Id(), false);
}

void SpecialQuestTriggerEndMusicJukeboxState::Describe(
    TypeBuilder<SpecialQuestTriggerEndMusicJukeboxState>& type) {
    type.Base<QuestTriggerBase>();
    // Not required, unlike in the two state triggers above, so null is checked for before the
    // routine starts.
    type.Field("stateToSet", &SpecialQuestTriggerEndMusicJukeboxState::stateToSet);
    type.Field("timeUntilStop", &SpecialQuestTriggerEndMusicJukeboxState::timeUntilStop);
}

void GenericQuestStateSFX::OnCreate() {
    // This does not subscribe to quest changes yet; Activate does.
    Activation::Activator::Register(*this, whenGameIsReady, ActivationOrderIdConsts::OrderQuestTriggers);
}

void GenericQuestStateSFX::OnDestroy() {
    Activation::Activator::Deregister(*this);
}

void GenericQuestStateSFX::Activate() {
    questChanges->onQuestStateChanged.Add(this, &GenericQuestStateSFX::OnQuestChanged);
}

void GenericQuestStateSFX::OnQuestChanged(QuestId quest, QuestState state) {
    if (!questState || !questCompleteAudio || questState->State() != state)
        return;

    // The loop has no early exit, so a quest listed twice plays the sound twice. Null entries are
    // passed over.
    for (const Ref<QuestIdDefinition>& entry : questEntry) {
        if (entry && entry->Id() == quest)
            questCompleteAudio->PlayOneShotAttached(GetTransform());
    }
}

void GenericQuestStateSFX::Describe(TypeBuilder<GenericQuestStateSFX>& type) {
    type.Field("questEntry", &GenericQuestStateSFX::questEntry);
    type.Field("questState", &GenericQuestStateSFX::questState);
    type.Field("questCompleteAudio", &GenericQuestStateSFX::questCompleteAudio);
}

} // namespace Marovane::World
