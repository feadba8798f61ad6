/*
 * Gives a character's animation events their sounds and particles. The audio component plays each
 * event from a pool of its own and sets the instance up through Apply, while the particle
 * component hands its footsteps straight to the surface.
 */
#pragma once

#include "game/core/audio/PlayableAudio.h"
#include "game/core/audio/PlayableAudioPool.h"
#include "game/presentation/steps/CharacterAnimationEventBroadcaster.h"

namespace Marovane::Presentation {

/// Sounds the events of the CharacterAnimationEventBroadcaster beside it, from pools that it makes once.
class CharacterMovementAudio final : public Component {
public:
    static void Describe(TypeBuilder<CharacterMovementAudio>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    template<class... Details>
    void Listen(Event<Vec3, Details...>& event, const Ref<PlayableAudio>& audio, int poolSize);
    // The overload is picked by the type of the event's value, so an event that carries a new kind
    // of value needs another Apply.
    void Apply(IAudioInstance& instance, float speed) const { instance.SetParameter(speedParameter, speed); }
    void Apply(IAudioInstance& instance, const ISurfaceMaterialDefinition& surface) const {
        surface.SetFootstepAudioParameters(instance);
    }

    Ref<PlayableAudio> footstepAudio;
    Ref<PlayableAudio> slopeFootstepAudio;
    Ref<PlayableAudio> stompAudio;
    Ref<PlayableAudio> squeakAudio;
    Ref<PlayableAudio> smallSqueakAudio;
    Ref<PlayableAudio> woodTickAudio;
    Ref<PlayableAudio> swooshAudio;
    Ref<PlayableAudio> clapAudio;
    Ref<PlayableAudio> sitAudio;

    // A size below 1 silences its event, even when a sound is assigned.
    int footstepPoolSize = 2;
    int slopeFootstepPoolSize = 2;
    int stompPoolSize = 2;
    int squeakPoolSize = 2;
    int smallSqueakPoolSize = 2;
    int woodTickPoolSize = 2;
    int swooshPoolSize = 2;
    int clapPoolSize = 2;
    int sitPoolSize = 2;

    // Receives the speed sent with footsteps, slope steps and squeaks, which is 0 for a character
    // without a motor.
    std::string speedParameter = "CharacterSpeed";

    // Filled only in OnCreate. The listeners remember their pool by index, so pools must not be
    // removed or reordered.
    std::vector<PlayableAudioPool> pools;
};

/// Kicks up the ground's particles at each footstep of the CharacterAnimationEventBroadcaster beside it.
class CharacterMovementVFX final : public Component {
private:
    void OnCreate() override;
    void PlayFootstepVFX(Vec3 position, const ISurfaceMaterialDefinition& surface, float speed);
};

} // namespace Marovane::Presentation
