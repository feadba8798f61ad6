#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Marovane::Saving {

/// One saved value and the tag that says what type it has.
struct DataEntry {
    /// The position of each alternative is its tag in save files.
    using Value = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, std::int64_t, std::uint32_t,
                               std::uint64_t, float, double, char16_t, std::string>;

    enum Tag : std::uint8_t {
        TypeBool = 1,
        TypeByte,
        TypeInt,
        TypeLong,
        TypeUInt,
        TypeULong,
        TypeFloat,
        TypeDouble,
        TypeChar,
        TypeString,
    };

    /// The zero of the type that `tag` names; for an unknown tag, an entry without a value.
    static DataEntry ForTag(std::uint8_t tag);

    std::uint8_t Type() const { return static_cast<std::uint8_t>(value.index()); }

    /// The value, or T's zero when it has another type. Nothing is converted.
    template<typename T>
    T As() const {
        const T* held = std::get_if<T>(&value);
        return held ? *held : T{};
    }

    bool operator==(const DataEntry&) const = default;

    Value value;
};

} // namespace Marovane::Saving
