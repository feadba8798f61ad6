#pragma once

#include "engine/base/Color.h"

#include <cstdlib>

namespace Marovane::Galleries {

/// A share from 0 to 1 as a byte, with halves to even: 0.3 is 76.
std::uint8_t ShareToByte(float share);

/// Hue, saturation, value and alpha as bytes. A full turn of hue is 255.
struct HSVA32 {
    std::uint8_t h = 0;
    std::uint8_t s = 0;
    std::uint8_t v = 0;
    std::uint8_t a = 0;

    static HSVA32 From(Color32 color);
    static HSVA32 From(const Color& color);

    bool operator==(const HSVA32&) const = default;
};

/// The shorter way round.
inline int HueDistance(int one, int other) {
    const int distance = std::abs(one - other);
    return distance > 128 ? 255 - distance : distance;
}

/// How far two colours may differ and still count as one. Alpha takes no part.
struct ColorTolerance {
    ColorTolerance(float hue, float saturation, float value)
        : h(ShareToByte(hue)), s(ShareToByte(saturation)), v(ShareToByte(value)) {}

    bool Admits(HSVA32 color, HSVA32 target) const {
        return HueDistance(color.h, target.h) <= h && std::abs(color.s - target.s) <= s &&
               std::abs(color.v - target.v) <= v;
    }

    int h;
    int s;
    int v;
};

} // namespace Marovane::Galleries
