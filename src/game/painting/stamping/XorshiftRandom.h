#pragma once

#include "game/core/util/RangeFloat.h"

#include <bit>
#include <cstdint>

namespace Marovane::Painting {

/// The generator behind every random choice of a brush. Stored paintings depend on its exact sequence.
/// A state of 0 stays 0, and then every draw is the start of its range.
class XorshiftRandom {
public:
    XorshiftRandom() = default;
    explicit XorshiftRandom(std::uint32_t seed) : state(seed) { Step(); }

    /// In [0, 1), from the state before the step.
    float NextFloat() {
        constexpr auto BitsOfOne = std::bit_cast<std::uint32_t>(1.0f);

        const float value = std::bit_cast<float>(BitsOfOne | (state >> 9)) - 1.0f;
        Step();
        return value;
    }

    /// An empty range still takes a step.
    float NextFloat(const RangeFloat& range) {
        const float upper = range.start + range.length;
        return (upper - range.start) * NextFloat() + range.start;
    }

    bool operator==(const XorshiftRandom&) const = default;

private:
    void Step() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
    }

    std::uint32_t state = 0;
};

} // namespace Marovane::Painting
