/*
 * Answers the notifications of the CharacterAnimationEventBroadcaster on the same object with
 * sounds and particles. For the audio, OnCreate pairs each event with its sound and pool size, and
 * Listen makes the pool and adds a listener that plays from it. The particles need no pool here,
 * as the surface itself plays them. Without a broadcaster both components stay idle.
 */
#include "game/presentation/steps/CharacterMovementEffects.h"

namespace Marovane::Presentation {

void CharacterMovementAudio::Describe(TypeBuilder<CharacterMovementAudio>& type) {
    type.Field("footstepAudio", &CharacterMovementAudio::footstepAudio);
    type.Field("slopeFootstepAudio", &CharacterMovementAudio::slopeFootstepAudio);
    type.Field("stompAudio", &CharacterMovementAudio::stompAudio);
    type.Field("squeakAudio", &CharacterMovementAudio::squeakAudio);
    type.Field("smallSqueakAudio", &CharacterMovementAudio::smallSqueakAudio);
    type.Field("woodTickAudio", &CharacterMovementAudio::woodTickAudio);
    type.Field("swooshAudio", &CharacterMovementAudio::swooshAudio);
    type.Field("clapAudio", &CharacterMovementAudio::clapAudio);
    type.Field("sitAudio", &CharacterMovementAudio::sitAudio);
    type.Field("footstepPoolSize", &CharacterMovementAudio::footstepPoolSize);
    type.Field("slopeFootstepPoolSize", &CharacterMovementAudio::slopeFootstepPoolSize);
    type.Field("stompPoolSize", &CharacterMovementAudio::stompPoolSize);
    type.Field("squeakPoolSize", &CharacterMovementAudio::squeakPoolSize);
    type.Field("smallSqueakPoolSize", &CharacterMovementAudio::smallSqueakPoolSize);
    type.Field("woodTickPoolSize", &CharacterMovementAudio::woodTickPoolSize);
    type.Field("swooshPoolSize", &CharacterMovementAudio::swooshPoolSize);
    type.Field("clapPoolSize", &CharacterMovementAudio::clapPoolSize);
    type.Field("sitPoolSize", &CharacterMovementAudio::sitPoolSize);
    type.Field("speedParameter", &CharacterMovementAudio::speedParameter);
}

// One template serves all nine events. Whatever follows the position is handed to the matching
// Apply, in order: a footstep applies its surface and then its speed, a squeak only its speed, a
// clap nothing.
template<class... Details>
void CharacterMovementAudio::Listen(Event<Vec3, Details...>& event, const Ref<PlayableAudio>& audio,
                                    int poolSize) {
    // A missing sound or a size below 1 turns the event off: no pool is made and no listener is
    // added.
    if (!audio || poolSize < 1)
        return;

    pools.emplace_back(*audio, poolSize);
    // Keeps the index and not a pointer, because later calls grow the vector and may move its
    // pools. If the first event has a sound, the second has none and the third has one, the third
    // gets index 1.
    event.Add(this, [this, index = pools.size() - 1](Vec3 position, Details... details) {
        // The listener stays added while the component is disabled, so the check is made at each
        // event.
        if (!IsActiveAndEnabled())
            return;

        // Instances are used again, so parameters and position are set anew before Play; otherwise
        // a step could start with the values of an earlier one.
        IAudioInstance& instance = pools[index].AvailableInstance();
        (Apply(instance, details), ...);
        instance.SetPosition(position);
        instance.Play();
    });
}

void CharacterMovementAudio::OnCreate() {
    auto* events = Owner().GetComponent<CharacterAnimationEventBroadcaster>();
    if (!events)
        return;

    Listen(events->onFootstep, footstepAudio, footstepPoolSize);
    Listen(events->onSlopeFootstep, slopeFootstepAudio, slopeFootstepPoolSize);
    Listen(events->onStomp, stompAudio, stompPoolSize);
    Listen(events->onSqueak, squeakAudio, squeakPoolSize);
    Listen(events->onSmallSqueak, smallSqueakAudio, smallSqueakPoolSize);
    Listen(events->onWoodTick, woodTickAudio, woodTickPoolSize);
    Listen(events->onSwoosh, swooshAudio, swooshPoolSize);
    Listen(events->onClap, clapAudio, clapPoolSize);
    Listen(events->onSit, sitAudio, sitPoolSize);
}

void CharacterMovementAudio::OnDestroy() {
    // Holds only the pools that Listen made, so events that were turned off need no check.
    for (PlayableAudioPool& pool : pools)
        pool.ReleasePool();
}

void CharacterMovementVFX::OnCreate() {
    // Only flat footsteps are followed. Slope steps and stomps raise no particles.
    if (auto* events = Owner().GetComponent<CharacterAnimationEventBroadcaster>())
        events->onFootstep.Add(this, &CharacterMovementVFX::PlayFootstepVFX);
}

void CharacterMovementVFX::PlayFootstepVFX(Vec3 position, const ISurfaceMaterialDefinition& surface,
                                           float speed) {
    // The surface decides what appears; on the fallback surface, which stands for no tagged
    // ground, nothing does.
    if (IsActiveAndEnabled())
        surface.PlayFootstepParticle(position, speed);
}

} // namespace Marovane::Presentation
