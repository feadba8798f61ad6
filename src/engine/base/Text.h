#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// All text is UTF-8. Nothing here depends on the locale.

std::string_view Trim(std::string_view text);

/// Keeps empty pieces. The pieces point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Each letter and the accents typed after it as one character, where there is one for them (NFC).
std::string Composed(std::string_view text);

/// The order of a list that people read: letters count first as the letters they are built on, whatever their
/// accents and case, so that "Écrire" comes between "Dire" and "Faire" and "Über" before "Zoll" (a letter that is
/// drawn from another without a separate mark counts as that one, as "Łódź" before "Lund", and one that is a
/// letter of its own comes right after it, as ı after i); then by their accents, and last by their bytes, which
/// tell the case apart. It is the same on every machine, whatever its language.
bool ComesBeforeInReading(std::string_view a, std::string_view b);

/// '*' stands for any run of characters and '?' for one.
bool MatchesPattern(std::string_view text, std::string_view pattern);

/// The whole text must be the number, which may begin with '+'.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

/// The text of a file: UTF-8, or UTF-16 or UTF-32 where a byte-order mark says so. The mark is dropped.
std::string DecodeText(std::span<const std::uint8_t> bytes);

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// "unknown <kind> 'x'; the nearest is 'y'", for whoever mistyped a name.
std::string DescribeUnknownName(std::string_view kind, std::string_view name,
                                std::span<const std::string> known);

} // namespace Engine
