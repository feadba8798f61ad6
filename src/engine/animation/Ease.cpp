/*
 * Shapes a share of time into a share of progress. The curves are written for their In form; Out
 * and InOut mirror them for the others, and Eased settles the ends before it picks one.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace Engine {
namespace {

float Sine(float t) {
    return 1.0f - std::cos(t * pi / 2.0f);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips to about -0.1 near t = 0.42 before it climbs to 1.
float Back(float t) {
    constexpr float pull = 1.70158f; // Overshoots by a tenth.
    return t * t * ((pull + 1.0f) * t - pull);
}

float Elastic(float t) {
    return Cubic(t) * t * std::cos((1.0f - t) * 6.0f * pi);
}

float Bounce(float t) {
    return Quad(t) * std::abs(std::cos((1.0f - t) * 3.5f * pi * (1.0f - t)));
}

float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

// Plays the curve at half size, then its mirror image: for Quad, 0.25 gives 0.125 and 0.75 gives
// 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

} // namespace

float Eased(Ease ease, float share) {
    // Answers the ends exactly, free of rounding in the curves. This is also where Step reaches 1.
    if (share <= 0.0f || share >= 1.0f)
        return Clamp01(share);

    // clang-format off
    switch (ease) {
    case Ease::Linear: return share;
    case Ease::Step: return 0.0f;
    case Ease::InSine: return Sine(share);
    case Ease::OutSine: return Out(Sine, share);
    case Ease::InOutSine: return (1.0f - std::cos(share * pi)) / 2.0f;
    case Ease::InQuad: return Quad(share);
    case Ease::OutQuad: return Out(Quad, share);
    case Ease::InOutQuad: return InOut(Quad, share);
    case Ease::InCubic: return Cubic(share);
    case Ease::OutCubic: return Out(Cubic, share);
    case Ease::InOutCubic: return InOut(Cubic, share);
    case Ease::InBack: return Back(share);
    case Ease::OutBack: return Out(Back, share);
    case Ease::OutElastic: return Out(Elastic, share);
    case Ease::OutBounce: return Out(Bounce, share);
    }
    // clang-format on
    return share;
}

} // namespace Engine
