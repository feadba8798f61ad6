#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/core/audio/PlayableAudio.h"

namespace Marovane::Conversations {

/// Plays a part in one cinematic event, while it is enabled.
class MonoCinematicEventReceiver : public Component, public ICinematicEventReceiver {
public:
    Ref<CinematicEventDefinition> eventId;

    static void Describe(TypeBuilder<MonoCinematicEventReceiver>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A part that is over as soon as it has started.
class MonoCinematicEventRecieverOneShot : public MonoCinematicEventReceiver {
public:
    WaitablePtr<> OnEventStart() final;

protected:
    virtual void StartOneShot() = 0;
};

/// A part that lasts until its routine ends, which it should once the play is cancelled.
class MonoCinematicEventRecieverStoppable : public MonoCinematicEventReceiver {
public:
    bool allowConcurrent = false; ///< Without it, a new play ends the waits for earlier ones.

    static void Describe(TypeBuilder<MonoCinematicEventRecieverStoppable>& type);

    WaitablePtr<> OnEventStart() final;

protected:
    void OnDisable() override;

    virtual Routine StartStoppable(WaitablePtr<> play) = 0;

private:
    Routine Run(std::shared_ptr<Waitable<>> play);
    void FinishActivePlays();

    std::vector<std::shared_ptr<Waitable<>>> activeWaitables;
};

/// Plays a sound until the event is cancelled or, with `isOneShot`, to its own end.
class MonoCinematicEventPlayOneShot final : public MonoCinematicEventRecieverStoppable {
public:
    Ref<PlayableAudio> music;
    bool playAttached = false;
    bool isOneShot = false;
    Handle<Transform> transformToAttachTo;

    static void Describe(TypeBuilder<MonoCinematicEventPlayOneShot>& type);

private:
    Routine StartStoppable(WaitablePtr<> play) override;
};

} // namespace Marovane::Conversations
