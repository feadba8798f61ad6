/*
 * Edits interleaved sample buffers in place: it measures and scales loudness, and sets a
 * rendering's final length by wrapping its tail round or by cutting and fading it.
 */
#include "engine/audio/synthesis/Samples.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::size_t Samples::FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
}

float Samples::Peak() const {
    float peak = 0.0f;
    for (const float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

void Samples::Normalize(float peak) {
    const float loudest = Peak();
    if (loudest < 1e-6f)
        return;

    for (float& value : values)
        value *= peak / loudest;
}

void Samples::FoldIntoLoop(std::size_t frames) {
    // At least one frame is kept, so the modulo below never has a zero length. A shorter buffer is
    // padded with silence by the resize.
    const std::size_t length = std::max<std::size_t>(frames, 1) * channels;
    for (std::size_t i = length; i < values.size(); ++i)
        values[i % length] += values[i];
    values.resize(length);
}

void Samples::EndAt(std::size_t frames) {
    values.resize(frames * channels);

    // At 44100 Hz the fade covers 176 frames, or the whole sound if that is shorter. The very last
    // value is multiplied by 0.
    const std::size_t easedValues = std::min(frames, FramesIn(0.004)) * channels;
    for (std::size_t i = 0; i < easedValues; ++i)
        values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(easedValues);
}

} // namespace Engine
