#pragma once

#include "game/core/audio/PlayableAudio.h"
#include "game/world/music/ActiveModifiers.h"

namespace Marovane::World {

/// A piece of music, which is wanted while all of its states are active.
class JukeboxTrack final : public Asset {
public:
    /// Which parameter of the sound a modifier drives.
    struct ParameterConfig {
        Ref<JukeboxModifier> modifier;
        std::string param;
        bool skipSetToDefault = false;     ///< Keeps its last value when nobody holds the modifier.
        bool overrideDefaultValue = false; ///< Returns to `defaultValue`, and not to the sound's own.
        float defaultValue = 0.0f;

        static void Describe(TypeBuilder<ParameterConfig>& type);
    };

    std::vector<Ref<JukeboxState>> states;
    Ref<PlayableAudio> playableAudio;
    float minimumTime = 0.0f;    ///< Real seconds that it plays at least, once started.
    float resumeDuration = 0.0f; ///< Game seconds for which it remembers where it stopped.
    bool awaitFade = true;       ///< Starts only once the track before it has faded out.
    std::vector<ParameterConfig> parameters;

    void OnLoaded() override;

    static void Describe(TypeBuilder<JukeboxTrack>& type);
};

/// A track's one sound, which is played and stopped many times and goes on where it left off.
class JukeboxTrackInstance {
public:
    /// Both must outlive it.
    JukeboxTrackInstance(const JukeboxTrack& track, const ActiveModifiers& activeModifiers);
    JukeboxTrackInstance(const JukeboxTrackInstance&) = delete;
    JukeboxTrackInstance& operator=(const JukeboxTrackInstance&) = delete;
    ~JukeboxTrackInstance();

    void Play();

    /// Fades out, and remembers the place.
    void Stop();

    /// Not until a fade has ended.
    bool IsStopped() const;
    bool HasPlayedLongEnough() const;

    void ApplyModifiers();

private:
    const JukeboxTrack& track;
    const ActiveModifiers& activeModifiers;
    std::unique_ptr<IAudioInstance> audioInstance;
    std::vector<float> defaultValues; ///< One for each of the track's parameters.
    std::optional<float> lastPauseTime;
};

} // namespace Marovane::World
