#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

inline constexpr int sampleRate = 44100;

/// Sound as numbers from -1 to 1. Stereo is interleaved, left first.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    static std::size_t FramesIn(double seconds);

    std::size_t FrameCount() const { return values.size() / channels; }
    float Peak() const;

    /// Scales the whole so that its loudest value is `peak`. Silence stays silent.
    void Normalize(float peak);

    /// Adds whatever rings on past `frames` to the beginning and cuts it off there, so that the end
    /// leads into the beginning without a seam.
    void FoldIntoLoop(std::size_t frames);

    /// Cuts or pads to `frames`, easing the last moments to zero.
    void EndAt(std::size_t frames);
};

} // namespace Engine
