#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// Appends little-endian values to a buffer that outlives it. ByteReader reads them back.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes(bytes) {}

    /// A number, an enumeration, a bool (1 or 0) or a char16_t (as UTF-8; half a surrogate pair throws).
    /// The type decides the width, so it is always spelt out: `Write<std::int32_t>(width)`.
    template<typename T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Write(std::type_identity_t<T> value) {
        if constexpr (std::is_same_v<T, char16_t>)
            WriteCharacter(value);
        else
            WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof(T)});
    }

    /// A LEB128 byte count, then the bytes.
    void WriteString(std::string_view text);

    /// A signed 32-bit count. Throws std::length_error when it does not fit.
    void WriteCount(std::size_t count);

    /// Replaces the count written at `position`, for a length that is known only afterwards.
    void RewriteCount(std::size_t position, std::size_t count);

    void WriteBytes(std::span<const std::uint8_t> more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    void WriteZeros(std::size_t count) { bytes.resize(bytes.size() + count); }

    std::size_t Position() const { return bytes.size(); }

private:
    void WriteCharacter(char16_t character);

    std::vector<std::uint8_t>& bytes;
};

} // namespace Engine
