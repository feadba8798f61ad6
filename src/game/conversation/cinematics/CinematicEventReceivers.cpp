/*
 * Lets components take part in cinematic events: while enabled they are registered with the
 * broadcaster, which calls OnEventStart and gets back something to wait on. One-shot parts return
 * a finished wait. Stoppable parts return a wait that Run finishes once the StartStoppable routine
 * is over, and the sound player is built on these.
 */
#include "game/conversation/cinematics/CinematicEventReceivers.h"

#include "engine/scene/Transform.h"
#include "game/core/IdentityOf.h"
#include "game/core/audio/IAudioInstance.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

namespace {

/// Lets go of a sound however the routine that holds it ends.
struct HeldSound {
    std::unique_ptr<IAudioInstance> instance;
    bool playsToItsEnd;

    // Releases in both cases, but stops the sound first only if it isn't meant to play out. The
    // instance must not be null.
    ~HeldSound() {
        if (!playsToItsEnd)
            instance->Stop(false);
        instance->Release();
    }
};

} // namespace

void MonoCinematicEventReceiver::Describe(TypeBuilder<MonoCinematicEventReceiver>& type) {
    type.Field("eventId", &MonoCinematicEventReceiver::eventId).Required();
}

void MonoCinematicEventReceiver::OnEnable() {
    Inject::Get<ICinematicEventBroadcaster>()->AddReceiver(IdOf(eventId), *this);
}

// Removes by the id that is set now, so eventId must not change while the component is enabled.
void MonoCinematicEventReceiver::OnDisable() {
    Inject::Get<ICinematicEventBroadcaster>()->RemoveReceiver(IdOf(eventId), *this);
}

WaitablePtr<> MonoCinematicEventRecieverOneShot::OnEventStart() {
    StartOneShot();
    return Waitable<>::Done();
}

void MonoCinematicEventRecieverStoppable::Describe(TypeBuilder<MonoCinematicEventRecieverStoppable>& type) {
    type.Base<MonoCinematicEventReceiver>();
    type.Field("allowConcurrent", &MonoCinematicEventRecieverStoppable::allowConcurrent);
}

WaitablePtr<> MonoCinematicEventRecieverStoppable::OnEventStart() {
    // Done before the new play joins the list, so that only earlier ones are finished.
    if (!allowConcurrent)
        FinishActivePlays();

    const auto play = std::make_shared<Waitable<>>(/*isDoneWhenCancelled=*/true);
    StartCoroutine(Run(play));
    return play;
}

void MonoCinematicEventRecieverStoppable::OnDisable() {
    MonoCinematicEventReceiver::OnDisable();
    // Releases whoever still waits on a play, without relying on its routine to get to the end.
    FinishActivePlays();
}

Routine MonoCinematicEventRecieverStoppable::Run(std::shared_ptr<Waitable<>> play) {
    activeWaitables.push_back(play);
    co_await StartStoppable(play);

    // Finds nothing if FinishActivePlays has already emptied the list.
    std::erase(activeWaitables, play);
    play->Finish();
}

void MonoCinematicEventRecieverStoppable::FinishActivePlays() {
    // The list is emptied before the first Finish, so a play that starts in response goes into a
    // fresh list and can't disturb this loop.
    for (const auto& play : std::exchange(activeWaitables, {}))
        play->Finish();
}

void MonoCinematicEventPlayOneShot::Describe(TypeBuilder<MonoCinematicEventPlayOneShot>& type) {
    type.Base<MonoCinematicEventRecieverStoppable>();
    type.Field("music", &MonoCinematicEventPlayOneShot::music).Required();
    type.Field("playAttached", &MonoCinematicEventPlayOneShot::playAttached);
    type.Field("isOneShot", &MonoCinematicEventPlayOneShot::isOneShot);
    type.Field("transformToAttachTo", &MonoCinematicEventPlayOneShot::transformToAttachTo);
}

Routine MonoCinematicEventPlayOneShot::StartStoppable(WaitablePtr<> play) {
    const HeldSound sound{music->SpawnInstance(), isOneShot};
    if (playAttached && transformToAttachTo)
        sound.instance->AttachTo(*transformToAttachTo);
    sound.instance->Play();

    // Polls once a frame. Leaving the loop destroys the held sound, which stops it unless
    // isOneShot is set.
    while (!play->IsCancelled())
        co_await NextFrame{};
}

} // namespace Marovane::Conversations
