#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace Marovane {

/// A setting that a run-time object was built with, given as a value or as a callback that yields it.
/// The callback is called once, at construction: the holder is a copy and never follows its source.
template<class T>
struct ValueReference {
    T Value{};

    ValueReference() = default;

    // A lambda without captures converts to bool, so callables are kept away from this constructor.
    template<std::convertible_to<T> Source = T>
        requires(!std::is_invocable_r_v<T, Source> && !std::same_as<Source, ValueReference>)
    ValueReference(Source value) : Value(std::move(value)) {}

    template<class ValuePointer>
        requires std::is_invocable_r_v<T, ValuePointer>
    ValueReference(ValuePointer pointer) : Value(pointer()) {}

    operator const T&() const { return Value; }

    bool operator==(const ValueReference&) const = default;
    bool operator==(const T& other) const { return Value == other; }

    std::int32_t GetHashCode() const {
        constexpr std::uint32_t offset = 1937169414;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::hash<T>()(Value)) - offset);
    }

    std::string ToString() const { return fmt::to_string(Value); }
};

} // namespace Marovane
