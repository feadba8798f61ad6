#pragma once

#include "engine/audio/synthesis/Samples.h"

#include <cstdint>
#include <span>

namespace Engine {

template<class T>
class TypeBuilder;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class ToneFilter { None, LowPass, BandPass, HighPass };

/// One strand of a synthesized sound: an oscillator or noise, through a filter, under an envelope.
/// Times are in seconds and frequencies in hertz.
struct Tone {
    Waveform wave = Waveform::Sine;
    float gain = 1.0f;
    float frequency = 440.0f;
    float endFrequency = 0.0f; ///< Glides here over the tone's length; 0 stays put.
    float vibrato = 0.0f;      ///< In semitones either way.
    float tremolo = 0.0f;      ///< The share of the level that wavers.
    float waverRate = 6.0f;    ///< Of the vibrato and the tremolo.

    ToneFilter filter = ToneFilter::None;
    float cutoff = 1000.0f;
    float endCutoff = 0.0f; ///< Sweeps here over the tone's length; 0 stays put.
    float resonance = 0.707f;

    float delay = 0.0f;
    float attack = 0.003f;
    float hold = 0.0f;
    float decay = 0.2f;
    bool steady = false; ///< In a loop: sounds all the way round, in place of the envelope.

    int repeats = 1;
    float interval = 0.1f;     ///< Between the starts of two repeats.
    float timeScatter = 0.0f;  ///< Each repeat starts up to this much later, at random.
    float pitchScatter = 0.0f; ///< In semitones either way; moves the cutoff too.
    float gainScatter = 0.0f;  ///< Each repeat is up to this share quieter.

    /// When the last repeat has died away, at the latest.
    float EndTime() const;

    static void Describe(TypeBuilder<Tone>& type);
};

/// Mixes the tones to mono. Steady tones fill `loopSeconds`; what rings on past it is still there, to
/// be folded back. One seed always gives the same sound.
Samples Synthesize(std::span<const Tone> tones, float loopSeconds, std::uint32_t seed);

} // namespace Engine
