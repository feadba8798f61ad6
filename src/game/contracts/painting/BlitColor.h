#pragma once

#include <string>

namespace Marovane {

/// A paint: a linear colour, and how thick and how wet it lies. Every channel is nominally 0 to 1.
struct BlitColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    float fill = 0.0f;
    float wetness = 0.0f;

    /// `share` is not clamped: beyond 0 to 1 it extrapolates.
    static BlitColor Blend(const BlitColor& from, const BlitColor& to, float share);

    /// True when all six channels differ by less than a millionth of their magnitude.
    static bool NearEquals(const BlitColor& first, const BlitColor& second);

    /// Scales alpha by `byAlpha`, and every other channel by the new alpha.
    BlitColor ToPremultiplied(float byAlpha = 1.0f) const;

    /// A colour without alpha comes back unchanged.
    BlitColor FromPremultiplied() const;

    std::string ToString() const;

    bool operator==(const BlitColor& other) const { return NearEquals(*this, other); }
};

} // namespace Marovane
