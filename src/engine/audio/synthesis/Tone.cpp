/*
 * Synthesizes tones sample by sample and mixes them into one mono buffer. Each tone becomes one or
 * more strikes, and each strike runs a fresh oscillator through a fresh filter and scales the
 * result by an envelope. Ordinary tones repeat with random scatter, while steady tones in a loop
 * become a single strike that overlaps its own beginning once the caller folds the tail back. One
 * random generator serves the whole mix, so the order in which numbers are drawn is part of what a
 * seed reproduces.
 */
#include "engine/audio/synthesis/Tone.h"

#include "engine/base/Random.h"
#include "engine/scene/data/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// This is 19845 Hz, below half the sample rate, where the filter's tangent would grow without
// bound.
constexpr float highestFrequency = sampleRate * 0.45f;

class Oscillator {
public:
    float Next(Waveform wave, float frequency, Random& dice) {
        const float step = std::min(frequency, highestFrequency) / sampleRate;
        const auto now = static_cast<float>(phase);
        // Adding up steps, rather than multiplying time by frequency, keeps the wave continuous
        // while its frequency glides or wavers.
        phase = std::fmod(phase + step, 1.0);

        switch (wave) {
        case Waveform::Sine:
            return std::sin(2.0f * pi * now);
        case Waveform::Triangle:
            // Runs from -1 at phase 0 up to 1 at 0.5 and back.
            return 1.0f - 4.0f * std::abs(now - 0.5f);
        case Waveform::Square:
            // Two saws half a cycle apart differ by a constant: at phase 0.25 this is -0.5 - 0.5 =
            // -1, and at 0.75 it is 0.5 + 0.5 = 1. Both edges inherit the saw's rounding.
            return Saw(now, step) - Saw(std::fmod(now + 0.5f, 1.0f), step);
        case Waveform::Saw:
            return Saw(now, step);
        case Waveform::Noise:
            return dice.Range(-1.0f, 1.0f);
        }
        return 0.0f;
    }

private:
    /// The jump is rounded off over a sample on each side, or it would alias into a rasp.
    static float Saw(float phase, float step) {
        // Each term is nonzero only within one step of the jump. At phase 0 the first is 1 and the
        // result 0, halfway between the saw's two extremes.
        const float afterJump = std::max(0.0f, 1.0f - phase / step);
        const float beforeJump = std::max(0.0f, 1.0f - (1.0f - phase) / step);
        return 2.0f * phase - 1.0f + afterJump * afterJump - beforeJump * beforeJump;
    }

    double phase = 0.0;
};

/// A state-variable filter with trapezoidal integrators, which stays stable while its cutoff sweeps.
class Filter {
public:
    float Next(ToneFilter kind, float input, float cutoff, float resonance) {
        if (kind == ToneFilter::None)
            return input;

        const float slope = std::tan(pi * std::min(cutoff, highestFrequency) / sampleRate);
        const float damping = 1.0f / resonance;
        // Solves for the band output from the current input directly, with no sample of delay in
        // the feedback. The two states carry over to the next call, so one filter must serve one
        // continuous signal.
        const float band = (bandState + slope * (input - lowState)) / (1.0f + slope * (slope + damping));
        const float low = lowState + slope * band;
        bandState = 2.0f * band - bandState;
        lowState = 2.0f * low - lowState;

        if (kind == ToneFilter::LowPass)
            return low;
        // Scaling by the damping gives the band a gain of 1 at the cutoff. The high pass is what
        // remains of the input without the other two.
        return kind == ToneFilter::BandPass ? band * damping : input - damping * band - low;
    }

private:
    float bandState = 0.0f;
    float lowState = 0.0f;
};

// Moves by equal ratios, which the ear hears as even steps: halfway from 200 to 800 is 400.
float Glide(float from, float to, float progress) {
    return to > 0.0f ? from * std::pow(to / from, progress) : from;
}

/// One sounding of a tone.
struct Strike {
    float start = 0.0f;
    float length = 0.0f;
    float pitch = 1.0f;
    float gain = 1.0f;
};

void AddStrike(Samples& mix, const Tone& tone, const Strike& strike, Random& dice, auto envelope) {
    const std::size_t firstFrame = Samples::FramesIn(strike.start);
    const std::size_t frames = Samples::FramesIn(strike.length);
    // Only ever grows the buffer, since an earlier strike may reach further than this one.
    mix.values.resize(std::max(mix.values.size(), firstFrame + frames));

    Oscillator oscillator;
    Filter filter;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float time = static_cast<float>(frame) / sampleRate;
        const float progress = time / strike.length;
        const float waver = std::sin(2.0f * pi * tone.waverRate * time);

        // Twelve semitones double the frequency. The cutoff is bent by the same factor, so the
        // timbre follows the pitch.
        const float bend = strike.pitch * std::exp2(tone.vibrato * waver / 12.0f);
        const float frequency = Glide(tone.frequency, tone.endFrequency, progress) * bend;
        const float cutoff = Glide(tone.cutoff, tone.endCutoff, progress) * bend;
        // The level is full at the top of the waver and falls to 1 - tremolo at the bottom.
        const float level = strike.gain * envelope(time) * (1.0f - tone.tremolo * (0.5f - 0.5f * waver));

        const float raw = oscillator.Next(tone.wave, frequency, dice);
        mix.values[firstFrame + frame] += level * filter.Next(tone.filter, raw, cutoff, tone.resonance);
    }
}

void AddRepeats(Samples& mix, const Tone& tone, Random& dice) {
    const auto envelope = [&tone](float time) {
        // An attack of 0 never enters this branch, so it is not divided by.
        if (time < tone.attack)
            return 0.5f - 0.5f * std::cos(pi * time / tone.attack);

        // Close to the exponential decay of a struck thing, but it arrives at zero.
        const float decayed = std::clamp((time - tone.attack - tone.hold) / tone.decay, 0.0f, 1.0f);
        // During the hold, decayed is clamped to 0 and the level is 1. Halfway through the decay
        // it is about 0.11.
        return std::exp(-3.0f * decayed) * (1.0f - decayed);
    };

    for (int repeat = 0; repeat < tone.repeats; ++repeat) {
        // Braced initializers are evaluated in order, so time, pitch and gain are drawn in that
        // sequence. Reordering them would change the sound of every seed.
        const Strike strike{
            .start =
                tone.delay + tone.interval * static_cast<float>(repeat) + tone.timeScatter * dice.Value(),
            .length = tone.attack + tone.hold + tone.decay,
            .pitch = std::exp2(tone.pitchScatter * dice.Range(-1.0f, 1.0f) / 12.0f),
            .gain = tone.gain * (1.0f - tone.gainScatter * dice.Value()),
        };
        AddStrike(mix, tone, strike, dice, envelope);
    }
}

/// Runs a little past the loop's end, fading out there as it faded in at the start.
void AddSteady(Samples& mix, Tone tone, float loopSeconds, Random& dice) {
    // A wave has to complete whole cycles to meet itself at the seam. Over 2 seconds, 440.3 Hz
    // makes 880.6 cycles, which is rounded to 881 and gives 440.5 Hz.
    const auto inWholeCycles = [loopSeconds](float frequency) {
        return std::max(1.0f, std::round(frequency * loopSeconds)) / loopSeconds;
    };
    tone.frequency = inWholeCycles(tone.frequency);
    tone.waverRate = inWholeCycles(tone.waverRate);

    // A loop of 2 seconds is played for 2.25. Once folded, the fading tail lies over the fade-in:
    // at 0.1 seconds the shares are 0.4 and 0.6.
    const float overlap = std::min(0.25f, loopSeconds / 2.0f);
    const float length = loopSeconds + overlap;
    const auto envelope = [&](float time) {
        // Two stretches of noise add up in power; two of one wave, being in phase, in amplitude.
        const float share = std::clamp(std::min(time, length - time) / overlap, 0.0f, 1.0f);
        return tone.wave == Waveform::Noise ? std::sqrt(share) : share;
    };
    AddStrike(mix, tone, {.length = length, .gain = tone.gain}, dice, envelope);
}

} // namespace

// Assumes the greatest scatter, so the real end may come sooner. Three repeats 0.1 apart add only
// two intervals.
float Tone::EndTime() const {
    return delay + interval * static_cast<float>(repeats - 1) + timeScatter + attack + hold + decay;
}

Samples Synthesize(std::span<const Tone> tones, float loopSeconds, std::uint32_t seed) {
    Samples mix;
    Random dice(seed);
    for (const Tone& tone : tones) {
        if (tone.steady && loopSeconds > 0.0f)
            AddSteady(mix, tone, loopSeconds, dice);
        else
            AddRepeats(mix, tone, dice);
    }
    return mix;
}

// The lower limits of frequency, resonance and decay lie above zero because the synthesis divides
// by values that come from them.
void Tone::Describe(TypeBuilder<Tone>& type) {
    type.Field("wave", &Tone::wave);
    type.Field("gain", &Tone::gain).Range(0.0f, 100.0f);
    type.Field("frequency", &Tone::frequency).Range(1.0f, 20000.0f);
    type.Field("endFrequency", &Tone::endFrequency).Range(0.0f, 20000.0f);
    type.Field("vibrato", &Tone::vibrato).Range(0.0f, 48.0f);
    type.Field("tremolo", &Tone::tremolo).Range(0.0f, 1.0f);
    type.Field("waverRate", &Tone::waverRate).Range(0.0f, 2000.0f);

    type.Field("filter", &Tone::filter);
    type.Field("cutoff", &Tone::cutoff).Range(10.0f, 20000.0f);
    type.Field("endCutoff", &Tone::endCutoff).Range(0.0f, 20000.0f);
    type.Field("resonance", &Tone::resonance).Range(0.1f, 100.0f);

    type.Field("delay", &Tone::delay).Range(0.0f, 120.0f);
    type.Field("attack", &Tone::attack).Range(0.0f, 30.0f);
    type.Field("hold", &Tone::hold).Range(0.0f, 120.0f);
    type.Field("decay", &Tone::decay).Range(0.001f, 30.0f);
    type.Field("steady", &Tone::steady);

    type.Field("repeats", &Tone::repeats).Range(1, 1000);
    type.Field("interval", &Tone::interval).Range(0.0f, 30.0f);
    type.Field("timeScatter", &Tone::timeScatter).Range(0.0f, 120.0f);
    type.Field("pitchScatter", &Tone::pitchScatter).Range(0.0f, 48.0f);
    type.Field("gainScatter", &Tone::gainScatter).Range(0.0f, 1.0f);
}

} // namespace Engine
