#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// The 128-bit id of an action. Every copy of an asset has the same ids.
struct ActionId {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// Reads the 8-4-4-4-12 form in lower-case hexadecimal digits.
    static std::optional<ActionId> Parse(std::string_view text);

    auto operator<=>(const ActionId&) const = default;
};

} // namespace Engine
