#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/core/audio/IAudioInstance.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SoundInstance;
}

namespace Marovane {

struct PlayableParameter {
    std::string parameterKey;
    float value = 0.0f;

    static void Describe(TypeBuilder<PlayableParameter>& type);
};

/// A sound event, by its path in a bank, and the values that its parameters start with.
struct SoundCue {
    std::string eventRef;
    std::vector<PlayableParameter> parameters;

    /// The caller may still place it in this frame. Global parameters are not looked up here.
    /// Throws UnknownSoundError.
    std::shared_ptr<SoundInstance> StartOneShot() const;

    /// Never throws: an event that does not exist is one warning, and silence. Answers null then.
    std::shared_ptr<SoundInstance> StartOneShotSafe() const;

    /// Never null and never throws: an event that does not exist is one warning, and a silent instance.
    std::unique_ptr<IAudioInstance> SpawnSafeInstance() const;

    void ReportUnset(const PlayableParameter& parameter) const;
};

} // namespace Marovane
