/*
 * Four components translate the time of day, conversations, emotions and movement into jukebox
 * states and modifiers. The two that set states remember what they switched on and take it back in
 * OnDisable. The two that use modifiers keep the pointer to their hold, and resetting it gives the
 * hold back.
 */
#include "game/world/music/MusicCues.h"

#include "game/contracts/actors/IActor.h"

namespace Marovane::World {

void JukeboxDayNightTriggerer::OnEnable() {
    // The event tells only of later changes, so the phase that already runs is handled by hand.
    OnPhaseChanged(gameTime->CurrentPhase());
    gameTime->onPhaseChanged.Add(this, &JukeboxDayNightTriggerer::OnPhaseChanged);
}

void JukeboxDayNightTriggerer::OnDisable() {
    // An empty phase switches the current state off without naming a new one.
    OnPhaseChanged({});
    gameTime->onPhaseChanged.RemoveAllOf(*this);
}

void JukeboxDayNightTriggerer::OnPhaseChanged(DayCyclePhaseId phase) {
    // The old state goes off before the new one goes on. Two phases may share a state: the jukebox
    // looks at its set only late in the frame, so it does not see the gap.
    if (currentId.IsValid())
        jukebox->SetState(std::exchange(currentId, {}), false);

    // There is no break, so the last mapping that fits the phase wins.
    for (const auto& [mappedPhase, state] : mappings) {
        if (mappedPhase && state && mappedPhase->Id() == phase)
            currentId = state->Id();
    }

    if (currentId.IsValid())
        jukebox->SetState(currentId, true);
}

void JukeboxDayNightTriggerer::Describe(TypeBuilder<JukeboxDayNightTriggerer>& type) {
    type.Field("mappings", &JukeboxDayNightTriggerer::mappings);
}

void JukeboxConversationStateSetter::OnEnable() {
    broadcaster = Owner().GetComponentInParent<IEntityConversationBroadcaster>();
    if (!broadcaster)
        return;

    // A start can only switch the state on and a stop only off; partners who do not count leave it
    // as it is.
    broadcaster->onConversationStart.Add(this,
                                         [this](IActor* partner) { SetActive(isActive || Counts(partner)); });
    broadcaster->onConversationStop.Add(this,
                                        [this](IActor* partner) { SetActive(isActive && !Counts(partner)); });
}

void JukeboxConversationStateSetter::OnDisable() {
    SetActive(false);
    if (!broadcaster)
        return;

    broadcaster->onConversationStart.RemoveAllOf(*this);
    broadcaster->onConversationStop.RemoveAllOf(*this);
}

bool JukeboxConversationStateSetter::Counts(const IActor* partner) const {
    // Everyone counts unless isExclusive is on and exclusiveOther is set. Then only that actor
    // does, and a null partner does not.
    return !isExclusive || !exclusiveOther || (partner && partner->Id() == exclusiveOther->Id());
}

void JukeboxConversationStateSetter::SetActive(bool active) {
    // Tells the jukebox of changes only. Otherwise disabling an idle setter would switch off a
    // state that someone else had turned on.
    if (std::exchange(isActive, active) != active && state)
        jukebox->SetState(state->Id(), active);
}

void JukeboxConversationStateSetter::Describe(TypeBuilder<JukeboxConversationStateSetter>& type) {
    type.Field("state", &JukeboxConversationStateSetter::state);
    type.Field("isExclusive", &JukeboxConversationStateSetter::isExclusive);
    type.Field("exclusiveOther", &JukeboxConversationStateSetter::exclusiveOther);
}

void JukeboxConversationEmotionModifier::Modifier::Describe(TypeBuilder<Modifier>& type) {
    type.Field("emotion", &Modifier::emotion);
    type.Field("modifier", &Modifier::modifier);
    type.Field("value", &Modifier::value);
}

void JukeboxConversationEmotionModifier::OnEmotion(ActorEmotion, ActorEmotion newEmotion) {
    // Given back first, so an emotion that has no mapping, or does not assume the player's
    // attention, leaves no old value behind.
    activeModifier.reset();
    if (!newEmotion.sourceSettings.assumesPlayerAttention)
        return;

    for (const Modifier& mapping : modifiers) {
        if (!mapping.emotion || !mapping.modifier || mapping.emotion->Id() != newEmotion.id)
            continue;
        // If several mappings fit the emotion, each replaces the hold of the one before, and the
        // last stays.
        activeModifier = jukebox->ApplyModifier(mapping.modifier->Id());
        activeModifier->SetValue(mapping.value);
    }
}

void JukeboxConversationEmotionModifier::Describe(TypeBuilder<JukeboxConversationEmotionModifier>& type) {
    type.Field("modifiers", &JukeboxConversationEmotionModifier::modifiers);
}

void JukeboxCharacterMovementModifier::OnStart() {
    actor = Owner().GetComponentInParent<IActor>();
}

void JukeboxCharacterMovementModifier::OnUpdate() {
    const auto motor = actor ? actor->GetModules().motor : nullptr;
    if (!motor || motor->Velocity() == Vec3(0.0f)) {
        activeModifier.reset();
    } else if (!activeModifier) {
        // Taken once, when the movement begins. A new hold in each frame would always be the
        // newest, and would override holders that came later.
        activeModifier = jukebox->ApplyModifier(modifier->Id());
        activeModifier->SetValue(value);
    }
}

void JukeboxCharacterMovementModifier::Describe(TypeBuilder<JukeboxCharacterMovementModifier>& type) {
    type.Field("modifier", &JukeboxCharacterMovementModifier::modifier).Required();
    type.Field("value", &JukeboxCharacterMovementModifier::value);
}

} // namespace Marovane::World
