#pragma once

#include "game/core/audio/PlayableAudio.h"
#include "game/core/audio/SoundCue.h"

namespace Marovane {

/// Plays one of several sound events, chosen by weight. A variant whose event does not exist is one warning,
/// and silence when it is chosen.
class RandomizedPlayableAudio final : public PlayableAudio {
public:
    struct Variant : SoundCue {
        float weight = 1.0f;

        static void Describe(TypeBuilder<Variant>& type);
    };

    std::vector<Variant> variants;

    static void Describe(TypeBuilder<RandomizedPlayableAudio>& type);

    void PlayOneShot() const override;
    void PlayOneShot(const Vec3& position) const override;
    void PlayOneShotAttached(const Transform& attachTo) const override;
    std::unique_ptr<IAudioInstance> SpawnInstance() const override;

private:
    const Variant& SelectRandom() const;
};

} // namespace Marovane
