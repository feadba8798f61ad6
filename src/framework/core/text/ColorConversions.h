#pragma once

#include "engine/base/Color.h"

#include <fmt/format.h>

#include <string>

namespace Tolvex::ColorConversions {

/// "rrggbb". Unlike Color::ToHex it truncates, leaves out alpha and does not clamp.
inline std::string ToHex(Color color) {
    const auto level = [](float channel) {
        return static_cast<unsigned>(static_cast<int>(channel * 255.0f));
    };
    return fmt::format("{:02x}{:02x}{:02x}", level(color.r), level(color.g), level(color.b));
}

} // namespace Tolvex::ColorConversions
