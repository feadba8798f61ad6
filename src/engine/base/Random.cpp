/*
 * Turns one 64-bit counter into repeatable numbers, ranges and points. Each draw moves the counter
 * on through NextBits, so an added or dropped call changes the numbers that follow; NewGuid stays
 * outside of it.
 */
#include "engine/base/Random.h"

#include "engine/base/Global.h"

#include <fmt/format.h>

#include <random>

namespace Engine {

Random& Random::Shared() {
    return Global<Random>();
}

std::uint32_t Random::NextBits() {
    state += 0x9E3779B97F4A7C15u;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest draw gives exactly 1.
    constexpr std::uint32_t largest = (1u << 24) - 1;
    return static_cast<float>(NextBits() >> 8) / static_cast<float>(largest);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int end) {
    if (end <= min)
        return min;

    // Widened first, as end - min can overflow an int. From 10 to 15, the draw 0x80000000 gives 10
    // + 2 = 12.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string NewGuid() {
    std::random_device source;
    const auto bits = [&](int count) { return std::uint64_t{source()} & ((std::uint64_t{1} << count) - 1); };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:06x}{:06x}", bits(32), bits(16), bits(12),
                       0x8000 | bits(14), bits(24), bits(24));
}

} // namespace Engine
