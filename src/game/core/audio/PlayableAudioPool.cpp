/*
 * Spawns its instances once, in the constructor, and then hands them out in turn, so that playing
 * a sound does not spawn one.
 */
#include "game/core/audio/PlayableAudioPool.h"

#include "engine/base/Log.h"

namespace Marovane {

PlayableAudioPool::PlayableAudioPool(const PlayableAudio& audio, int poolSize) {
    if (poolSize < 1) {
        Log::Warning(
            "Attempted to create PlayableAudioPool with poolSize < 1 from. This not this expected usage, "
            "poolSize was set to 1 to compensate for your incompetence.");
        poolSize = 1;
    }

    for (int i = 0; i < poolSize; ++i)
        audioPool.push_back(audio.SpawnInstance());
}

IAudioInstance& PlayableAudioPool::AvailableInstance() {
    // With three instances the index runs 1, 2, 0, 1. A pool of at least one keeps the divisor
    // above zero.
    audioPoolIndex = (audioPoolIndex + 1) % audioPool.size();
    return *audioPool[audioPoolIndex];
}

void PlayableAudioPool::ReleasePool() {
    for (const auto& instance : audioPool)
        instance->Release();
}

} // namespace Marovane
