#include "game/gallery/analysis/HSVA32.h"

namespace Marovane::Galleries {

std::uint8_t ShareToByte(float share) {
    // Adding 2^23 leaves a float no bits for a fraction, which rounds halves to even without a call.
    constexpr float wholeNumbersOnly = 8388608.0f;
    return static_cast<std::uint8_t>(Clamp01(share) * 255.0f + wholeNumbersOnly - wholeNumbersOnly);
}

HSVA32 HSVA32::From(Color32 color) {
    return From(Color::FromBytes(color));
}

HSVA32 HSVA32::From(const Color& color) {
    const Vec3 hsv = color.ToHsv();
    return {ShareToByte(hsv.x), ShareToByte(hsv.y), ShareToByte(hsv.z), ShareToByte(color.a)};
}

} // namespace Marovane::Galleries
