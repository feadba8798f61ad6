#pragma once

#include <cstdint>
#include <string_view>

namespace Marovane {

/// The detail at which a painting's textures are held. The numbers are part of cache file names.
enum class CacheTier : std::uint8_t {
    None = 0,
    Low = 1,  ///< A thumbnail, for paintings seen from afar and in menus.
    Full = 2, ///< The size at which the canvas is painted.
};

constexpr std::string_view format_as(CacheTier tier) {
    switch (tier) {
    case CacheTier::Low:
        return "Low";
    case CacheTier::Full:
        return "Full";
    default:
        return "None";
    }
}

} // namespace Marovane
