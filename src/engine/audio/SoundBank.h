#pragma once

#include "engine/audio/synthesis/SoundRecipe.h"
#include "engine/base/Curve.h"
#include "engine/scene/assets/Asset.h"

namespace Engine {

/// A number that the game sets and a sound answers to.
struct SoundParameter {
    std::string name;
    float initial = 0.0f;
    float min = -1e9f;
    float max = 1e9f;
    float seekSpeed = 0.0f; ///< Units a second at which a playing sound follows a change; 0 jumps.

    static void Describe(TypeBuilder<SoundParameter>& type);
};

/// Holds while a parameter is from `min` to `max`.
struct SoundCondition {
    std::string parameter;
    float min = -1e9f;
    float max = 1e9f;

    static void Describe(TypeBuilder<SoundCondition>& type);
};

/// Turns a parameter into a factor on the volume or the pitch, or into a pan.
struct SoundModulation {
    std::string parameter;
    Curve curve;

    static void Describe(TypeBuilder<SoundModulation>& type);
};

/// One of the sounds that an event plays together.
struct SoundLayer {
    SoundRecipe sound;
    std::vector<SoundCondition> when; ///< All must hold as the event starts, or the layer is left out.
    std::vector<SoundModulation> volumeBy;
    std::vector<SoundModulation> pitchBy;
    std::vector<SoundModulation> panBy;

    static void Describe(TypeBuilder<SoundLayer>& type);
};

/// Something that the game asks to hear, by its path.
struct SoundEvent {
    std::string path;
    std::string bus = "master/effects";
    std::vector<SoundParameter> parameters;
    std::vector<SoundLayer> layers;

    float volume = 1.0f;
    float volumeJitter = 0.0f; ///< Each play is up to this share quieter.
    float pitchJitter = 0.0f;  ///< In semitones either way.

    float fadeIn = 0.0f;
    /// Seconds that a fading stop takes. With 0, loops end quickly and other layers play to their end.
    float fadeOut = 0.0f;
    std::string hushes;   ///< A bus that fades out as this fades in, and comes back as this fades out.
    bool sustain = false; ///< Having played out, it waits to be stopped.

    bool spatial = false; ///< Heard from where it is placed. See VoiceSettings for the distances.
    float minDistance = 6.0f;
    float maxDistance = 30.0f;

    static void Describe(TypeBuilder<SoundEvent>& type);
};

/// A volume control. "master/music" plays through "master".
struct SoundBus {
    std::string path;
    float volume = 1.0f;

    static void Describe(TypeBuilder<SoundBus>& type);
};

/// A mix to move to: factors on the buses it lists, on top of their own volumes.
struct SoundSnapshot {
    std::string name;
    std::vector<SoundBus> buses;

    static void Describe(TypeBuilder<SoundSnapshot>& type);
};

/// Sound data that belongs together. Every bank labelled "SoundBank" is loaded at start-up, and all
/// share their buses and global parameters.
class SoundBank : public Asset {
public:
    std::vector<SoundBus> buses;
    std::vector<SoundSnapshot> snapshots;
    std::vector<SoundParameter> globalParameters;
    std::vector<SoundEvent> events;

    static void Describe(TypeBuilder<SoundBank>& type);
};

} // namespace Engine
