/*
 * Sends stamps through a fixed-point round trip, so that what is handed out now equals what the
 * records decode to later. MoveNext advances the wrapped stamper, marshals a valid stamp into the
 * record list and hands out that record decoded again. Marshal and ToStamp must therefore stay
 * counterparts.
 */
#include "game/painting/stamping/RecordingCanvasStamper.h"

#include <algorithm>

namespace Marovane::Painting {
namespace {

constexpr float CoordinateRange = 10.0f;

/// NaN counts as 0.
float Saturate(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

// Maps -range to -32768 and range to 32767, and drops the fraction. With range 10, a value of 5
// becomes 0.75 * 65535 - 32768 = 16383.25, stored as 16383 and decoded as about 4.9999.
std::int16_t EncodeSigned(float value, float range = 1.0f) {
    return static_cast<std::int16_t>(Saturate((value / range + 1.0f) * 0.5f) * 65535.0f - 32768.0f);
}

float DecodeSigned(std::int16_t code, float range = 1.0f) {
    return (static_cast<float>(code) + 32768.0f) / 65535.0f * (2.0f * range) - range;
}

// This order is the order within StampRecord::color, so moving an entry changes what existing
// records mean.
constexpr std::array ColorChannels{&BlitColor::r, &BlitColor::g,    &BlitColor::b,
                                   &BlitColor::a, &BlitColor::fill, &BlitColor::wetness};
constexpr std::array RotationComponents{&Quat::x, &Quat::y, &Quat::z, &Quat::w};

} // namespace

StampRecord StampRecord::Marshal(const CanvasStamp& stamp, bool isStart) {
    StampRecord record{.startPoint = isStart, .patternIndex = static_cast<std::uint8_t>(stamp.patternIndex)};
    for (int axis = 0; axis < 3; ++axis) {
        record.point[axis] = EncodeSigned(stamp.point[axis], CoordinateRange);
        record.bounds[axis] = EncodeSigned(stamp.bounds[axis]);
    }
    for (std::size_t i = 0; i < RotationComponents.size(); ++i)
        record.rotation[i] = EncodeSigned(stamp.angle.*RotationComponents[i]);
    for (std::size_t i = 0; i < ColorChannels.size(); ++i)
        record.color[i] = static_cast<std::uint8_t>(Saturate(stamp.color.*ColorChannels[i]) * 255.0f);
    return record;
}

CanvasStamp StampRecord::ToStamp() const {
    CanvasStamp stamp{.isValid = true, .patternIndex = patternIndex};
    for (int axis = 0; axis < 3; ++axis) {
        stamp.point[axis] = DecodeSigned(point[axis], CoordinateRange);
        stamp.bounds[axis] = DecodeSigned(bounds[axis]);
    }
    for (std::size_t i = 0; i < RotationComponents.size(); ++i)
        stamp.angle.*RotationComponents[i] = DecodeSigned(rotation[i]);
    for (std::size_t i = 0; i < ColorChannels.size(); ++i)
        stamp.color.*ColorChannels[i] = static_cast<float>(color[i]) / 255.0f;
    return stamp;
}

bool RecordingCanvasStamper::MoveNext(const ICanvas& canvas) {
    if (!stamper.MoveNext(canvas))
        return false;

    // A false answer above leaves both stamps untouched; an invalid stamp still counts as a move
    // and empties `current`.
    previous = std::exchange(current, {});
    if (stamper.Current().isValid) {
        // The wrapped stamper's previous stamp decides, because `previous` here can still be an
        // older valid one if a call in between answered false.
        stampRecords.push_back(StampRecord::Marshal(stamper.Current(), !stamper.Previous().isValid));
        current = stampRecords.back().ToStamp();
    }
    return true;
}

} // namespace Marovane::Painting
