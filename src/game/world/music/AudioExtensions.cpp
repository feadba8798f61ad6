/*
 * Picks and plays single clips: both random versions end in PlayOneShotSafe, which does the null
 * checks.
 */
#include "game/world/music/AudioExtensions.h"

#include "engine/base/Random.h"

namespace Marovane::World::AudioExtensions {

void PlayOneShotSafe(AudioSource* source, const Ref<AudioClip>& clip) {
    if (source && clip)
        source->PlayOneShot(clip);
}

Ref<AudioClip> PlayOneShotSafeRandom(AudioSource* source, std::span<const Ref<AudioClip>> clips) {
    if (clips.empty())
        return {};

    // Relies on the integer Range leaving out its upper end: three clips give index 0, 1 or 2.
    const Ref<AudioClip>& clip = clips[Random::Shared().Range(0, static_cast<int>(clips.size()))];
    PlayOneShotSafe(source, clip);
    return clip;
}

Ref<AudioClip> PlayOneShotSafeRandom(AudioSource* source, float minPitch, float maxPitch,
                                     std::span<const Ref<AudioClip>> clips) {
    // The pitch stays on the source afterwards, and is set even when the list is empty.
    if (source)
        source->pitch = Random::Shared().Range(minPitch, maxPitch);
    return PlayOneShotSafeRandom(source, clips);
}

} // namespace Marovane::World::AudioExtensions
