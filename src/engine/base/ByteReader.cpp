/*
 * Decodes numbers, counts and text from a borrowed span of bytes. Every read passes through
 * ReadBytes, which checks the bounds before it advances, and SetPosition checks its target too.
 * The position therefore never passes the end, and Remaining cannot wrap around.
 */
#include "engine/base/ByteReader.h"

#include <fmt/format.h>

namespace Engine {

std::string ByteReader::ReadString() {
    constexpr int lengthBits = 35; // Five groups of seven hold any 32-bit length.

    std::uint64_t length = 0;
    for (int shift = 0; shift < lengthBits; shift += 7) {
        const auto group = Read<std::uint8_t>();
        // The lowest seven bits come first: 0xAC 0x02 gives 44 + 2 * 128 = 300.
        length |= static_cast<std::uint64_t>(group & 0x7F) << shift;

        if ((group & 0x80) == 0) {
            const auto text = ReadBytes(length);
            return {text.begin(), text.end()};
        }
    }
    throw MalformedData(fmt::format("The length of the text before byte {} does not end", position));
}

std::size_t ByteReader::ReadCount(std::size_t smallestSize) {
    const auto count = Read<std::int32_t>();
    // Dividing avoids the overflow that multiplying the count could cause. With 10 bytes left and
    // a smallest size of 4, at most 2 fit. The smallest size must not be 0.
    if (count < 0 || static_cast<std::size_t>(count) > Remaining() / smallestSize)
        throw MalformedData(fmt::format("A count of {} does not fit the {} bytes left", count, Remaining()));

    return static_cast<std::size_t>(count);
}

std::span<const std::uint8_t> ByteReader::ReadBytes(std::size_t count) {
    if (count > Remaining())
        throw MalformedData(fmt::format("{} bytes are needed at byte {} of {}", count, position, Length()));

    const auto view = bytes.subspan(position, count);
    position += count;
    return view;
}

void ByteReader::SetPosition(std::size_t newPosition) {
    if (newPosition > Length())
        throw MalformedData(fmt::format("Position {} is outside the {} bytes", newPosition, Length()));

    position = newPosition;
}

char16_t ByteReader::ReadCharacter() {
    const auto lead = Read<std::uint8_t>();
    // The leading ones give the length of the sequence. A single one marks a continuation byte,
    // and four or more lie beyond 16 bits.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length != 2 && length != 3)
        throw MalformedData(fmt::format("No 16-bit character starts with the byte {:#x}", lead));

    // Keeps the payload of the lead byte: 0xE2 0x82 0xAC yields 2, then 0x82, then 0x20AC.
    unsigned character = lead & (0x7Fu >> length);
    for (const std::uint8_t next : ReadBytes(static_cast<std::size_t>(length - 1))) {
        if (std::countl_one(next) != 1)
            throw MalformedData(fmt::format("No character goes on with the byte {:#x}", next));

        character = character << 6 | (next & 0x3Fu);
    }
    return static_cast<char16_t>(character);
}

} // namespace Engine
