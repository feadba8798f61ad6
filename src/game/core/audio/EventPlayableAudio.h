#pragma once

#include "game/core/audio/PlayableAudio.h"
#include "game/core/audio/SoundCue.h"

namespace Marovane {

/// Plays one sound event. It never throws: an event that does not exist is one warning, and silence.
class EventPlayableAudio final : public PlayableAudio, public SoundCue {
public:
    static void Describe(TypeBuilder<EventPlayableAudio>& type);

    void PlayOneShot() const override;
    void PlayOneShot(const Vec3& position) const override;
    void PlayOneShotAttached(const Transform& attachTo) const override;
    std::unique_ptr<IAudioInstance> SpawnInstance() const override;
};

} // namespace Marovane
