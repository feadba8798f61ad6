/*
 * Starts a sound when an animator enters a state and another when it leaves. Entering looks up the
 * override on the animator's owner, and leaving uses the one found then. Without oneshot, the
 * enter sound is held in a member, which leaving the state or destruction stops and releases.
 */
#include "game/core/audio/PlayAnimatorSound.h"

#include "engine/animation/Animator.h"

namespace Marovane {

void AnimatorSoundOverride::Describe(TypeBuilder<AnimatorSoundOverride>& type) {
    type.Field("onEnterSound", &AnimatorSoundOverride::onEnterSound);
    type.Field("onExitSound", &AnimatorSoundOverride::onExitSound);
}

void PlayAnimatorSound::Describe(TypeBuilder<PlayAnimatorSound>& type) {
    type.Field("onEnterSound", &PlayAnimatorSound::onEnterSound);
    type.Field("onExitSound", &PlayAnimatorSound::onExitSound);
    type.Field("oneshot", &PlayAnimatorSound::oneshot);
    type.Field("attached", &PlayAnimatorSound::attached);
}

void PlayAnimatorSound::OnStateEnter(Animator& animator) {
    soundOverride = animator.Owner().GetComponent<AnimatorSoundOverride>();
    // An override that has no enter sound leaves the authored one in place.
    if (soundOverride && soundOverride->OnEnterSound())
        onEnterSound = soundOverride->OnEnterSound();
    if (!onEnterSound)
        return;

    if (oneshot) {
        PlayOnce(*onEnterSound, animator);
    } else {
        instance = onEnterSound->SpawnInstance();
        instance->Play();
    }
}

void PlayAnimatorSound::OnStateExit(Animator& animator) {
    FadeOutInstance();

    if (soundOverride && soundOverride->OnExitSound())
        onExitSound = soundOverride->OnExitSound();
    if (onExitSound)
        PlayOnce(*onExitSound, animator);
}

void PlayAnimatorSound::OnDestroy(Animator&) {
    FadeOutInstance();
}

void PlayAnimatorSound::PlayOnce(const PlayableAudio& sound, const Animator& animator) const {
    if (attached)
        sound.PlayOneShotAttached(animator.GetTransform());
    else
        sound.PlayOneShot();
}

void PlayAnimatorSound::FadeOutInstance() {
    // Moving the instance out leaves the member null, so a destruction that follows an exit does
    // not stop and release it a second time.
    if (const auto held = std::move(instance))
        held->StopAndRelease(false);
}

} // namespace Marovane
