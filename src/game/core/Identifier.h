#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

namespace Marovane {

/// The base of every id: a number that cannot be mixed up with the ids of another kind. 0 is invalid.
/// Ids compare, sort, hash and print as "[12]".
///
///     struct ItemId : Identifier<ItemId> {
///         using Identifier::Identifier;
///     };
template<class Self, std::unsigned_integral NumberType = std::uint32_t>
struct Identifier {
    using Number = NumberType;

    Number id = 0;

    constexpr Identifier() = default;
    constexpr explicit Identifier(Number id) : id(id) {}

    static constexpr Self Invalid() { return Self(); }
    constexpr bool IsValid() const { return id != 0; }

    std::string ToString() const { return fmt::format("[{}]", id); }

    friend constexpr auto operator<=>(Identifier, Identifier) = default;
};

template<class T>
concept AnyIdentifier = std::derived_from<T, Identifier<T, typename T::Number>>;

} // namespace Marovane

template<Marovane::AnyIdentifier Id>
struct std::hash<Id> {
    std::size_t operator()(Id value) const noexcept { return std::hash<typename Id::Number>()(value.id); }
};

template<Marovane::AnyIdentifier Id>
struct fmt::formatter<Id> : fmt::formatter<std::string> {
    auto format(Id value, format_context& context) const {
        return formatter<std::string>::format(value.ToString(), context);
    }
};
