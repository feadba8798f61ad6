#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

namespace Engine {

/// A generator whose numbers are the same on every machine and in every build (SplitMix64).
/// It is a plain value: copy it to save its state, and assign it to go back.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// The game's own generator. Main thread only. The application seeds it; in a test it starts at seed 0.
    static Random& Shared();

    std::uint32_t NextBits();

    /// From 0 to 1, both included.
    float Value();

    /// Both ends are included.
    float Range(float min, float max);

    /// `end` is not included; an empty range answers `min`.
    int Range(int min, int end);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state;
};

/// 36 lower-case characters. Drawn from the system, so that it neither repeats nor disturbs the shared
/// generator.
std::string NewGuid();

} // namespace Engine
