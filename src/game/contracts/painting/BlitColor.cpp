/*
 * Does the arithmetic on paints: mixing, comparing, and converting to and from premultiplied
 * alpha. Fill and wetness go through the same steps as the colour channels.
 */
#include "game/contracts/painting/BlitColor.h"

#include "engine/base/Math.h"

#include <fmt/format.h>

namespace Marovane {

BlitColor BlitColor::Blend(const BlitColor& from, const BlitColor& to, float share) {
    const auto mix = [&](float BlitColor::* channel) {
        return from.*channel * (1.0f - share) + to.*channel * share;
    };
    // The values follow the declaration order of the fields, so reordering those fields would swap
    // channels here. With share 0.25, a channel going from 0.2 to 0.6 becomes 0.15 + 0.15 = 0.3.
    return {mix(&BlitColor::r), mix(&BlitColor::g),    mix(&BlitColor::b),
            mix(&BlitColor::a), mix(&BlitColor::fill), mix(&BlitColor::wetness)};
}

bool BlitColor::NearEquals(const BlitColor& first, const BlitColor& second) {
    return Approximately(first.r, second.r) && Approximately(first.g, second.g) &&
           Approximately(first.b, second.b) && Approximately(first.a, second.a) &&
           Approximately(first.fill, second.fill) && Approximately(first.wetness, second.wetness);
}

BlitColor BlitColor::ToPremultiplied(float byAlpha) const {
    // With a = 0.5 and byAlpha = 0.5 the new alpha is 0.25, so r = 0.8 is stored as 0.2.
    const float alpha = a * byAlpha;
    return {r * alpha, g * alpha, b * alpha, alpha, fill * alpha, wetness * alpha};
}

BlitColor BlitColor::FromPremultiplied() const {
    // Guards the division. Alpha itself is kept: r = 0.2 at alpha 0.25 returns to 0.8, but an
    // earlier byAlpha is not undone.
    if (a > 0.0f)
        return {r / a, g / a, b / a, a, fill / a, wetness / a};
    return *this;
}

std::string BlitColor::ToString() const {
    return fmt::format("[r: {:.2f}, g: {:.2f}, b: {:.2f}, fill: {:.2f}, wetness: {:.2f}, alhpa: {:.2f}]", r,
                       g, b, fill, wetness, a);
}

} // namespace Marovane
