#pragma once

#include "engine/base/EnumNames.h"

#include <fmt/format.h>

#include <cstdint>

namespace Marovane {

/// The detail at which a painting's textures are held. The numbers are part of cache file names.
enum class CacheTier : std::uint8_t {
    None = 0,
    Low = 1,  ///< A thumbnail, for paintings seen from afar and in menus.
    Full = 2, ///< The size at which the canvas is painted.
};

} // namespace Marovane

template<>
struct fmt::formatter<Marovane::CacheTier> : fmt::formatter<std::string> {
    auto format(Marovane::CacheTier tier, format_context& context) const {
        return formatter<std::string>::format(Engine::EnumName(tier), context);
    }
};
