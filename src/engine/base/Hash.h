#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// FNV-1a: the same in every run and build, so it may be stored.
constexpr std::uint32_t HashText(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : text)
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    return hash;
}

constexpr std::uint32_t CombineHashes(std::uint32_t seed, std::uint32_t hash) {
    return seed ^ (hash + 0x9E3779B9u + (seed << 6) + (seed >> 2));
}

} // namespace Engine
