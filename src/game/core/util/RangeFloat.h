/*
 * Stores a span of floats as a start and a length, so changing the start moves the whole span.
 * Start 2 and length 3 contain 2 to 5; start 2 and length -1 put Max at 1, below Min, and contain
 * nothing.
 */
#pragma once

#include "engine/scene/data/TypeBuilder.h"

namespace Marovane {

/// A range that includes both of its ends.
struct RangeFloat {
    float start = 0.0f;
    float length = 0.0f;

    float Min() const { return start; }
    float Max() const { return start + length; }
    float Length() const { return length; }
    bool Contains(float value) const { return value >= Min() && value <= Max(); }

    static void Describe(TypeBuilder<RangeFloat>& type) {
        type.Field("start", &RangeFloat::start);
        type.Field("length", &RangeFloat::length);
    }

    bool operator==(const RangeFloat&) const = default;
};

} // namespace Marovane
