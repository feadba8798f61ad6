/*
 * Walks a stroke from input to input and answers where the brush prints, by distance travelled or
 * by time rested. Set begins the stroke. A call to MoveTowards makes at most one print, so the
 * same destination has to be given again until nothing comes back. Between calls, current is the
 * place reached, and the totals count towards the next print.
 */
#include "game/painting/stamping/PaintInputInterpolator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Marovane::Painting {
namespace {

constexpr float ConvertStampIntervalFactor = 30.0f;
constexpr float DegreesPerRadian = 57.29578f;
// At or below this, a vector has no usable direction and a print distance counts as none.
constexpr float ShortestStep = 1e-5f;

/// A damaged stream may claim that the brush rested for months, which would never finish printing.
constexpr float LongestRest = 60.0f;

float LengthSquaredOf(Vec2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}

float LengthOf(Vec2 vector) {
    return std::sqrt(LengthSquaredOf(vector));
}

Vec2 DirectionOf(Vec2 vector) {
    const float length = LengthOf(vector);
    return length > ShortestStep ? vector / length : Vec2(0.0f);
}

/// Degrees from straight up, negative towards the right.
float AngleFromUp(Vec2 direction) {
    const float length = LengthOf(direction);
    if (length < 1e-15f)
        return 0.0f;

    // Rounding could push the cosine just past 1, where acos gives NaN, hence the clamp. Direction
    // (1, 0) gives -90 and (-1, 0) gives 90.
    const float angle = std::acos(std::clamp(direction.y / length, -1.0f, 1.0f)) * DegreesPerRadian;
    return direction.x > 0.0f ? -angle : angle;
}

} // namespace

void PaintInputInterpolator::Set(const PaintInput& origin, const StampGeneratorSettings& settings,
                                 XorshiftRandom& random) {
    current = origin;
    accumulatedDistance = 0.0f;
    accumulatedTime = 0.0f;
    angle = 0.0f;

    // A start size that nothing uses; the draws after it depend on its being made.
    random.NextFloat(settings.sizeJitter);
    DrawNextInterval(settings, random);
}

std::optional<StampInput> PaintInputInterpolator::MoveTowards(const PaintInput& destination,
                                                              const StampGeneratorSettings& settings,
                                                              XorshiftRandom& random, float viewDistance) {
    const float travelled = accumulatedDistance + LengthOf(destination.point - current.point);
    const float threshold = DistanceBetweenPrints(viewDistance);
    // The finite test matters when the threshold is infinite: a distance that overflowed would
    // reach it, and no place could be worked out for the print.
    if (std::isfinite(travelled) && travelled >= threshold)
        return PrintByDistance(destination, threshold, settings, random);

    const bool printsByTime = settings.stampTimeInterval > 0.0f;
    // Tests only the time gathered by earlier calls. The destination's own time is added below,
    // once no print is due.
    if (printsByTime && accumulatedTime >= settings.stampTimeInterval * mipFactor)
        return PrintByTime(destination, settings, random);

    // Steps too short for a print add up here, and the next one is measured from this destination.
    accumulatedDistance = travelled;
    accumulatedTime = printsByTime ? accumulatedTime + std::min(destination.elapsed, LongestRest) : 0.0f;
    current = destination;
    return std::nullopt;
}

float PaintInputInterpolator::DistanceBetweenPrints(float viewDistance) const {
    // Spacing grows with the brush and shrinks with viewing distance. With mipFactor 1, a
    // jitteredInterval of 0.1 and a size of 0.5 give 1.5 at the reference distance, and 0.75 at
    // twice that.
    const float distance = mipFactor * (jitteredInterval * (current.size * ConvertStampIntervalFactor)) /
                           (viewDistance / StampGeneratorSettings::ReferenceDist);

    // Zero, less or NaN would print on one spot for ever.
    return distance > ShortestStep ? distance : std::numeric_limits<float>::infinity();
}

StampInput PaintInputInterpolator::PrintByDistance(const PaintInput& destination, float threshold,
                                                   const StampGeneratorSettings& settings,
                                                   XorshiftRandom& random) {
    const Vec2 start = current.point;
    const Vec2 way = destination.point - start;
    // With a threshold of 10 and 8 already travelled, the print falls 2 further on. Of a step of
    // 4, the other 2 are left for the next call.
    const float remaining = threshold - accumulatedDistance;
    current.point = start + DirectionOf(way) * remaining;

    const Vec2 step = current.point - start;
    const Vec2 direction = DirectionOf(step);
    // When following the path, a step of no length keeps the angle of the print before.
    if (!settings.followPath)
        angle = 0.0f;
    else if (LengthSquaredOf(step) > std::numeric_limits<float>::denorm_min())
        angle = AngleFromUp(direction);

    // The draws for offset, size and then the next interval keep this order; swapping them would
    // change the stamps that a given random sequence produces.
    const float offset = current.size * random.NextFloat(settings.offsetJitter);
    const float sizeFactor = random.NextFloat(settings.sizeJitter) + 1.0f;
    const float progress = remaining == 0.0f ? 0.0f : std::clamp(LengthOf(way) / remaining, 0.0f, 1.0f);

    StampInput stamp = StampInput::At(current);
    // Shifts the print across the path: moving up, (0, 1), a positive offset goes along (1, 0). A
    // step without a direction gets no shift.
    stamp.position += Vec2(direction.y, -direction.x) * offset;
    stamp.angle = angle;
    stamp.angleNoJitter = angle;
    stamp.size = (current.size + (destination.size - current.size) * progress) * sizeFactor;

    // Time starts over too, so a rest is counted from the latest print.
    accumulatedDistance = 0.0f;
    accumulatedTime = 0.0f;
    DrawNextInterval(settings, random);
    return stamp;
}

StampInput PaintInputInterpolator::PrintByTime(const PaintInput& destination,
                                               const StampGeneratorSettings& settings,
                                               XorshiftRandom& random) {
    // Jumps to the destination, dropping whatever distance had been gathered.
    current = destination;
    accumulatedDistance = 0.0f;
    accumulatedTime -= settings.stampTimeInterval;
    DrawNextInterval(settings, random);
    return StampInput::At(destination);
}

void PaintInputInterpolator::DrawNextInterval(const StampGeneratorSettings& settings,
                                              XorshiftRandom& random) {
    // Drawn once per print and kept, so the threshold does not jitter from input to input. An
    // interval of 0.1 with a draw of 0.2 becomes 0.12.
    jitteredInterval = settings.stampInterval * (random.NextFloat(settings.distanceJitter) + 1.0f);
}

} // namespace Marovane::Painting
