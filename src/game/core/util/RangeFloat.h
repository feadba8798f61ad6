#pragma once

namespace Marovane {

/// A range that includes both of its ends.
struct RangeFloat {
    float start = 0.0f;
    float length = 0.0f;

    float Min() const { return start; }
    float Max() const { return start + length; }
    float Length() const { return length; }
    bool Contains(float value) const { return value >= Min() && value <= Max(); }

    bool operator==(const RangeFloat&) const = default;
};

} // namespace Marovane
