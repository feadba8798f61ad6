#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

static_assert(std::endian::native == std::endian::little, "stored numbers are copied as they lie in memory");

/// Stored bytes that end early or break the rules of their format.
class MalformedData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads what a ByteWriter wrote, from bytes that it does not own.
///
/// The bytes are not trusted: any read that they cannot satisfy throws MalformedData, before anything is
/// allocated for it.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes = {}) : bytes(bytes) {}

    /// A number, an enumeration, a bool (any byte but 0 is true) or a char16_t (as UTF-8).
    template<typename T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else if constexpr (std::is_same_v<T, char16_t>) {
            return ReadCharacter();
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }

    /// A LEB128 byte count, then that many bytes.
    std::string ReadString();

    /// A signed 32-bit count of things that follow, each of at least `smallestSize` bytes. One that is
    /// negative, or that the remaining bytes cannot hold, is an error: the result is safe to allocate.
    std::size_t ReadCount(std::size_t smallestSize = 1);

    /// A view of the next bytes, valid as long as the bytes given to the constructor.
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    void Skip(std::size_t count) { ReadBytes(count); }
    void SetPosition(std::size_t newPosition);

    std::size_t Position() const { return position; }
    std::size_t Length() const { return bytes.size(); }
    std::size_t Remaining() const { return bytes.size() - position; }
    bool IsAtEnd() const { return position == bytes.size(); }

private:
    char16_t ReadCharacter();

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

} // namespace Engine
