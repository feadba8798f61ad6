#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct EnumEntry {
    std::string_view name;
    std::int64_t value = 0;
};

namespace Detail {

/// The values whose names are looked for: -1 to 127, then each higher bit up to bit 31.
constexpr std::int64_t EnumCandidate(std::size_t index) {
    return index <= 128 ? static_cast<std::int64_t>(index) - 1 : std::int64_t{1} << (index - 122);
}
inline constexpr std::size_t enumCandidateCount = 154;

/// The compiler spells out the template arguments here, each as a name or, where it has none, as a cast.
template<auto... Values>
const char* SpellOut() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ParseEnumEntries(std::string_view spelled, std::span<const std::int64_t> values);

template<class Enum, std::size_t... Index>
std::vector<EnumEntry> FindEnumEntries(std::index_sequence<Index...>) {
    static constexpr std::int64_t values[]{
        static_cast<std::int64_t>(static_cast<Enum>(EnumCandidate(Index)))...};
    return ParseEnumEntries(SpellOut<static_cast<Enum>(EnumCandidate(Index))...>(), values);
}

} // namespace Detail

/// The names of an `enum class`, with no list to keep by hand. It knows the values from -1 to 127 and single
/// bits; of two names for one value, the first.
template<class Enum>
std::span<const EnumEntry> EnumEntries() {
    static const auto entries =
        Detail::FindEnumEntries<Enum>(std::make_index_sequence<Detail::enumCandidateCount>());
    return entries;
}

/// The number, for a value without a name.
template<class Enum>
std::string EnumName(Enum value) {
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.value == static_cast<std::int64_t>(value))
            return std::string(entry.name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

template<class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.name == name)
            return static_cast<Enum>(entry.value);
    }
    return std::nullopt;
}

} // namespace Engine
