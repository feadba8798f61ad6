/*
 * Appends counts, text and characters to a growing byte buffer, in the forms that ByteReader
 * decodes. Counts take a fixed four bytes, so one can be overwritten later without moving what
 * follows it.
 */
#include "engine/base/ByteWriter.h"

#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

std::int32_t StoredCount(std::size_t count) {
    if (!std::in_range<std::int32_t>(count))
        throw std::length_error("A count does not fit 32 bits");

    return static_cast<std::int32_t>(count);
}

} // namespace

void ByteWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits go out at a time, lowest first, with the high bit set while more follow: 300
    // becomes 0xAC 0x02.
    for (; length >= 0x80; length >>= 7)
        bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(length));

    bytes.insert(bytes.end(), text.begin(), text.end());
}

void ByteWriter::WriteCount(std::size_t count) {
    Write<std::int32_t>(StoredCount(count));
}

void ByteWriter::RewriteCount(std::size_t position, std::size_t count) {
    // Converted before anything is touched, so a count that is too large leaves the buffer as it
    // was.
    const std::int32_t stored = StoredCount(count);
    if (position + sizeof(stored) > bytes.size())
        throw std::out_of_range("No count has been written there");

    std::memcpy(bytes.data() + position, &stored, sizeof(stored));
}

void ByteWriter::WriteCharacter(char16_t character) {
    // Characters are written one at a time, so the two halves of a pair are never joined.
    if (character >= 0xD800 && character <= 0xDFFF)
        throw std::invalid_argument("Half of a surrogate pair has no UTF-8 form");

    const auto continuation = [](int bits) { return static_cast<std::uint8_t>(0x80 | (bits & 0x3F)); };
    // One byte holds 7 bits, two hold 11 and three hold 16, which covers every char16_t.
    if (character < 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(character));
    } else if (character < 0x800) {
        bytes.push_back(static_cast<std::uint8_t>(0xC0 | character >> 6));
        bytes.push_back(continuation(character));
    } else {
        bytes.push_back(static_cast<std::uint8_t>(0xE0 | character >> 12));
        bytes.push_back(continuation(character >> 6));
        bytes.push_back(continuation(character));
    }
}

} // namespace Engine
