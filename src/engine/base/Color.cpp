/*
 * Converts colours between float channels, 8-bit bytes, hex text and HSV, and single channels
 * between sRGB and linear light. Hex text passes through Color32 in both directions, so it shares
 * the rounding and clamping of the byte conversions. HSV works on the channels as they are stored
 * and carries no alpha.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {

float SrgbToLinear(float encoded) {
    return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "12G456" ends early and is
    // refused.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha, FF8000 becoming FF8000FF, so both lengths unpack with the
    // same shifts.
    if (text.size() == 6)
        bits = bits << 8 | 0xFFu;

    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return FromBytes({byte(24), byte(16), byte(8), byte(0)});
}

Color Color::FromBytes(Color32 bytes) {
    return {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f};
}

Color Color::FromHsv(Vec3 hsv) {
    const auto channel = [hsv](float offset) {
        // Hue 0 puts red in sector 5, where the clamp gives 0 and so full value; green (3) and
        // blue (1) clamp to 1 and drop to value * (1 - saturation).
        const float sector = Repeat(offset + hsv.x * 6.0f, 6.0f);
        return hsv.z * (1.0f - hsv.y * Clamp01(std::min(sector, 4.0f - sector)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

std::string Color::ToHex() const {
    const Color32 bytes = ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color32 Color::ToBytes() const {
    const auto byte = [](float value) {
        // Clamping comes first, or a channel above 1 would wrap in the narrowing cast.
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255.0f));
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // A grey has no hue, and its zero chroma would be a divisor below.
    if (chroma == 0.0f || value <= 0.0f)
        return {0.0f, 0.0f, value};

    float sector = (r - g) / chroma + 4.0f;
    // Adding 6 keeps the hue from going negative: magenta gives -1 + 6 = 5, a hue of 5/6.
    if (value == r)
        sector = (g - b) / chroma + (g < b ? 6.0f : 0.0f);
    else if (value == g)
        sector = (b - r) / chroma + 2.0f;
    return {sector / 6.0f, chroma / value, value};
}

} // namespace Engine
