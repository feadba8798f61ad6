#pragma once

#include "game/core/audio/PlayableAudio.h"

#include <vector>

namespace Marovane {

/// A ring of instances spawned up front, for sounds such as footsteps that repeat quickly and overlap.
class PlayableAudioPool {
public:
    PlayableAudioPool(const PlayableAudio& audio, int poolSize);

    /// The next in the ring, beginning with the second, whether or not it is still playing.
    IAudioInstance& AvailableInstance();

    void ReleasePool();

private:
    std::vector<std::unique_ptr<IAudioInstance>> audioPool;
    std::size_t audioPoolIndex = 0;
};

} // namespace Marovane
