#pragma once

#include "engine/audio/ParameterSet.h"

#include <map>
#include <stdexcept>

namespace Engine {

/// No loaded bank has the event, bus or snapshot that was asked for.
class UnknownSoundError : public std::runtime_error {
public:
    UnknownSoundError(std::string_view kind, std::string_view name);
};

/// What all sounds share: the buses, the snapshot in force and the global parameters.
/// Whatever takes a bus or a snapshot throws UnknownSoundError when there is none of that name.
class Mixer {
public:
    /// A frame that took long, as the first after a scene is put up may on a slow machine, moves a fade on by no
    /// more than this, so that the fade is heard after it rather than skipped in one step.
    static constexpr float longestFadeStep = 0.1f;

    void Add(std::shared_ptr<const SoundBank> bank);
    bool HasBus(std::string_view path) const { return buses.contains(path); }

    /// From 0 to 1; heard from the end of this frame. Setting answers false for a NaN.
    float BusVolume(std::string_view path) const;
    bool SetBusVolume(std::string_view path, float volume);

    /// With the snapshot's factor and those of all the buses that it plays through.
    float EffectiveVolume(std::string_view path) const;

    /// Moves evenly from the present mix, a long frame at a time by no more than longestFadeStep. Buses that the
    /// snapshot does not list return to a factor of 1.
    void TransitionTo(std::string_view snapshot, float seconds);

    ParameterSet& GlobalParameters() { return globalParameters; }

    /// Takes a share of a bus's power away until the next Update, so that it is heard at the square root of what
    /// is left. Several add up, to the whole at most: as one sound that hushes the bus hands over to another, the
    /// bus is given back only what the two of them leave between them, rather than what the louder leaves alone.
    void Hush(std::string_view path, float share);

    void Update(float deltaTime);

private:
    struct Bus {
        float volume = 1.0f;
        float previousFactor = 1.0f;
        float factor = 1.0f;
        float hush = 0.0f; ///< The share of its power that is taken away, up to 1.
    };

    const Bus& BusAt(std::string_view path) const;
    float SnapshotFactor(const Bus& bus) const;

    std::vector<std::shared_ptr<const SoundBank>> banks;
    std::map<std::string, Bus, std::less<>> buses;
    std::map<std::string, const SoundSnapshot*, std::less<>> snapshots;
    ParameterSet globalParameters;

    float transitionSeconds = 0.0f;
    float transitionSecondsLeft = 0.0f;
};

} // namespace Engine
