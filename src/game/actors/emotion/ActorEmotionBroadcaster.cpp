/*
 * Carries emotion changes from the shared emotional states to the components that show them. The
 * broadcaster picks out the announcements for its own actor, stores the emotion and raises it to
 * its listeners. The behaviour base finds a broadcaster through its parents and hands its subclass
 * each change as an old and a new emotion. Both read the present emotion again when enabled, which
 * makes up for changes missed while disabled.
 */
#include "game/actors/emotion/ActorEmotionBroadcaster.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Actors {

void ActorEmotionBroadcaster::Describe(TypeBuilder<ActorEmotionBroadcaster>& type) {
    type.Field("isDebug", &ActorEmotionBroadcaster::isDebug);
}

void ActorEmotionBroadcaster::AddListener(IActorEmotionListener& listener) {
    listeners.Add(&listener, &IActorEmotionListener::OnEmotionChanged);
}

void ActorEmotionBroadcaster::RemoveListener(IActorEmotionListener& listener) {
    listeners.Remove(&listener, &IActorEmotionListener::OnEmotionChanged);
}

void ActorEmotionBroadcaster::OnCreate() {
    if (const IActor* actor = Owner().GetComponent<IActor>())
        actorId = actor->Id();

    current = Inject::Get<IActorEmotionalStates>()->GetActorEmotion(actorId);
    // An invalid id matches no announcement, so there would be nothing to pass on.
    if (!actorId.IsValid())
        SetEnabled(false);
}

void ActorEmotionBroadcaster::OnEnable() {
    Inject::Get<IActorEmotionalStates>()->onEmotionalStateChanged.Add(
        this, &ActorEmotionBroadcaster::OnEmotionChanged);

    // An emotion that ended while the actor was switched off must not come back with it.
    if (const ActorEmotion now = Inject::Get<IActorEmotionalStates>()->GetActorEmotion(actorId);
        now != current)
        OnEmotionChanged(actorId, now);
}

void ActorEmotionBroadcaster::OnDisable() {
    Inject::Get<IActorEmotionalStates>()->onEmotionalStateChanged.RemoveAllOf(*this);
}

void ActorEmotionBroadcaster::OnEmotionChanged(ActorId changedId, ActorEmotion emotion) {
    if (isDebug)
        Log::Info("OnEmotionChanged inside of the ActorEmotionBroadcaster on {}. Actor ID is {}. My ID is {}",
                  Owner().Name(), changedId, actorId);
    if (!changedId.IsValid() || changedId != actorId)
        return;

    // Stored before the raise, so a behaviour that is enabled by a listener reads the new emotion
    // from Current.
    current = emotion;
    if (isDebug)
        Log::Info("{} emotion has changed, the emotion is {}", Owner().Name(), emotion.id);
    listeners.Raise(emotion);
}

void ActorEmotionBehaviour::OnEnable() {
    // Looked up again only while none is held, so a behaviour without a broadcaster gets another
    // try at its next enabling.
    if (!broadcaster)
        broadcaster = Owner().GetComponentInParent<IActorEmotionBroadcaster>();
    if (!broadcaster)
        return;

    broadcaster->AddListener(*this);
    current = broadcaster->Current();
    OnEmotion({}, current);
}

void ActorEmotionBehaviour::OnDisable() {
    if (!broadcaster)
        return;

    broadcaster->RemoveListener(*this);
    // The subclass clears first, while Current still tells it which emotion is ending.
    OnClearEmotion();
    current = {};
}

// A repeat with the same id and source is dropped, so an emotion already delivered by OnEnable is
// not shown twice.
void ActorEmotionBehaviour::OnEmotionChanged(ActorEmotion emotion) {
    // An earlier listener may have disabled this one during the same announcement.
    if (!IsActiveAndEnabled() || (emotion.id == current.id && emotion.source == current.source))
        return;

    const ActorEmotion old = std::exchange(current, emotion);
    OnEmotion(old, emotion);
}

} // namespace Marovane::Actors
