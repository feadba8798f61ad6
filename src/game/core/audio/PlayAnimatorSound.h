#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/GameObject.h"
#include "game/core/audio/PlayableAudio.h"

namespace Marovane {

/// Gives one animated object its own sounds in place of those of its controller's PlayAnimatorSounds.
class AnimatorSoundOverride : public Component {
public:
    static void Describe(TypeBuilder<AnimatorSoundOverride>& type);

    const Ref<PlayableAudio>& OnEnterSound() const { return onEnterSound; }
    const Ref<PlayableAudio>& OnExitSound() const { return onExitSound; }

private:
    Ref<PlayableAudio> onEnterSound;
    Ref<PlayableAudio> onExitSound;
};

/// Plays sounds as an animator enters and leaves a state.
class PlayAnimatorSound : public StateBehaviour {
public:
    static void Describe(TypeBuilder<PlayAnimatorSound>& type);

    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
    void OnDestroy(Animator& animator) override;

private:
    void PlayOnce(const PlayableAudio& sound, const Animator& animator) const;
    void FadeOutInstance();

    Ref<PlayableAudio> onEnterSound;
    Ref<PlayableAudio> onExitSound;
    bool oneshot = true;   ///< Otherwise the enter sound lasts only as long as the state.
    bool attached = false; ///< Whether one-shots follow the animator.

    std::unique_ptr<IAudioInstance> instance;
    Handle<AnimatorSoundOverride> soundOverride;
};

} // namespace Marovane
