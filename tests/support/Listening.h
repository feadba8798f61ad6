#pragma once

#include "engine/audio/synthesis/Samples.h"

#include <algorithm>
#include <cmath>

/// Measures of what was heard. Those of one channel take the left unless told otherwise.
namespace Engine::Listening {

inline void Append(Samples& samples, const Samples& more) {
    samples.channels = more.channels;
    samples.values.insert(samples.values.end(), more.values.begin(), more.values.end());
}

inline Samples Excerpt(const Samples& samples, double fromSeconds, double toSeconds) {
    const auto at = [&](double seconds) {
        return samples.values.begin() +
               std::min(Samples::FramesIn(seconds), samples.FrameCount()) * samples.channels;
    };
    return {samples.channels, {at(fromSeconds), at(toSeconds)}};
}

/// The root of the mean square.
inline float Loudness(const Samples& samples, int channel = 0) {
    double sum = 0.0;
    for (std::size_t i = channel; i < samples.values.size(); i += samples.channels)
        sum += samples.values[i] * samples.values[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.FrameCount())));
}

/// In hertz, by counting rises through zero.
inline float Frequency(const Samples& samples) {
    float rises = 0.0f;
    for (std::size_t i = samples.channels; i < samples.values.size(); i += samples.channels)
        rises += samples.values[i - samples.channels] < 0.0f && samples.values[i] >= 0.0f;
    return rises * sampleRate / static_cast<float>(samples.FrameCount());
}

/// From one sample to the next. A click is a step far above its surroundings'.
inline float LargestStep(const Samples& samples) {
    float largest = 0.0f;
    for (std::size_t i = samples.channels; i < samples.values.size(); ++i)
        largest = std::max(largest, std::abs(samples.values[i] - samples.values[i - samples.channels]));
    return largest;
}

} // namespace Engine::Listening
