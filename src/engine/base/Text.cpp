/*
 * Cuts, folds, orders, matches, parses and decodes UTF-8 text. Work on whole letters goes through
 * ToCodePoints, which replaces invalid bytes, and back through ToUtf8, which replaces invalid code
 * points; Folded relies on the pair to hand utf8proc valid text. DecodeText brings the wider
 * encodings to UTF-8 by the same way. Trim and Split copy nothing, so their results last only as
 * long as the text they were given.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <numeric>

namespace Engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Maps one code point to exactly one, so a letter cannot grow into two, as ß to SS would.
std::string MapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string codePoints = ToCodePoints(text);
    for (char32_t& codePoint : codePoints)
        codePoint = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(codePoint)));
    return ToUtf8(codePoints);
}

/// The text mapped by utf8proc's options. Invalid bytes were replaced first, so it cannot fail.
std::string Folded(std::string_view text, int options) {
    const std::string valid = ToUtf8(ToCodePoints(text));
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()), std::ssize(valid), &mapped,
                     static_cast<utf8proc_option_t>(options));
    // A negative length is an error code and leaves the input as the answer. The mapped buffer
    // comes from malloc, hence the free below, which does nothing on null.
    std::string result = length >= 0 ? std::string(reinterpret_cast<const char*>(mapped), length) : valid;
    std::free(mapped);
    return result;
}

template<class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // from_chars takes a leading '-' but no '+'. Dropping the '+' of "+-5" would let it pass as
    // -5, so it stays and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops early at the p and is refused; empty text and numbers out of range come back as
    // errors.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string DecodeWide(std::span<const std::uint8_t> bytes, std::size_t width, bool bigEndian) {
    std::u32string codePoints;
    // Starts after the byte-order mark, which is one unit wide. An incomplete unit at the end is
    // dropped.
    for (std::size_t start = width; start + width <= bytes.size(); start += width) {
        char32_t unit = 0;
        // Takes the highest byte first: the little-endian bytes 41 00 are read as 00, then 41, and
        // give 0x41.
        for (std::size_t i = 0; i < width; ++i)
            unit = unit << 8 | bytes[start + (bigEndian ? i : width - 1 - i)];

        // Units from 0xD800 are first halves and those from 0xDC00 second halves. 0xD83D and
        // 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its partner is kept here
        // and replaced by ToUtf8.
        const bool completesPair =
            unit >> 10 == 0x37 && !codePoints.empty() && codePoints.back() >> 10 == 0x36;
        if (width == 2 && completesPair)
            codePoints.back() = 0x10000 + ((codePoints.back() & 0x3FF) << 10 | (unit & 0x3FF));
        else
            codePoints.push_back(unit);
    }
    return ToUtf8(codePoints);
}

// Counts the bytes to insert, drop or replace. After each letter of a, row[j] is the distance from
// the part read so far to the first j bytes of b, so one row is enough. "cat" to "cart" gives 1,
// and "e" to "é" gives 2, as é takes two bytes.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);

    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // The three choices are to insert b[j], to drop the letter, or to replace it, which is
            // free when they match. The diagonal holds the previous row's entry, which has already
            // been overwritten.
            const std::size_t best = std::min({row[j] + 1, row[j + 1] + 1, diagonal + (letter != b[j])});
            diagonal = std::exchange(row[j + 1], best);
        }
    }
    return row.back();
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is a piece even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would be found at the start forever, so it replaces nothing. Replaced text is
    // not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (auto found = text.find(from); !from.empty() && found != std::string_view::npos;
         found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, utf8proc_toupper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Invalid bytes become the same replacement character in ToLower, so texts that differ only in
    // those count as equal.
    return a == b || ToLower(a) == ToLower(b);
}

std::string Composed(std::string_view text) {
    return Folded(text, UTF8PROC_COMPOSE | UTF8PROC_STABLE);
}

bool ComesBeforeInReading(std::string_view a, std::string_view b) {
    // In UTF-8, byte order is code point order, and the folded base letters of the Latin alphabets are ASCII,
    // but for a few letters that are not made of another one and a mark. Readers take those for the letter they
    // are drawn from, or, where it is a letter of its own, put it right after that one: the byte 0xFF, which no
    // UTF-8 text holds, comes after anything that may follow the letter.
    static constexpr std::pair<std::string_view, std::string_view> drawnFrom[] = {
        {"\u0131", "i\xFF"}, {"\u00F0", "d\xFF"}, {"\u00F8", "o"},  {"\u0142", "l"},  {"\u0111", "d"},
        {"\u0127", "h"},     {"\u0167", "t"},     {"\u00E6", "ae"}, {"\u0153", "oe"},
    };
    const auto letters = [](std::string_view text) {
        std::string folded =
            Folded(text, UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK);
        for (const auto& [letter, readAs] : drawnFrom) {
            if (folded.find(letter) != std::string::npos)
                folded = ReplaceAll(folded, letter, readAs);
        }
        return folded;
    };
    const auto accents = [](std::string_view text) {
        return Folded(text, UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD);
    };

    // The plus turns both lambdas into plain function pointers, so that the list has a single
    // type; this works only while neither captures anything. "cote" and "côte" tie on letters, and
    // the accents then put "cote" first.
    for (const auto& fold : {+letters, +accents}) {
        const std::string left = fold(a);
        const std::string right = fold(b);
        if (left != right)
            return left < right;
    }
    // Equal texts answer false both ways, as sorting requires.
    return a < b;
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    const std::u32string letters = ToCodePoints(text);

    // matches[n]: the pattern so far can stand for the first n letters.
    std::vector<bool> matches(letters.size() + 1);
    matches[0] = true;
    for (const char32_t wanted : ToCodePoints(pattern)) {
        if (wanted == '*') {
            // Once some prefix matches, a star lets every longer one match as well. If none does,
            // nothing is filled.
            std::fill(std::find(matches.begin(), matches.end(), true), matches.end(), true);
            continue;
        }

        // Goes backwards because matches[n - 1] must still speak of the pattern before this
        // character. For "abc" and "a*c", 'a' leaves only 1, the star gives 1 to 3, and 'c' leaves
        // 3, the whole text.
        for (std::size_t n = letters.size(); n > 0; --n)
            matches[n] = matches[n - 1] && (wanted == '?' || wanted == letters[n - 1]);
        // Any character but a star uses up a letter, so the empty prefix no longer matches.
        matches[0] = false;
    }
    return matches.back();
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    return ParseWhole<double>(text);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length = utf8proc_iterate(AsBytes(text).data(), std::ssize(text), &codePoint);
        codePoints.push_back(length > 0 ? static_cast<char32_t>(codePoint) : replacementCharacter);
        // Moves on by one byte after an error, so the loop always ends and reading resumes at the
        // next possible letter.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        // Refuses surrogate halves and values beyond Unicode; those above the signed range turn
        // negative in the cast and are refused too.
        const bool valid = utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint));
        std::array<std::uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(valid ? codePoint : replacementCharacter, bytes.data());
        text.append(AsText(std::span(bytes).first(length)));
    }
    return text;
}

std::string DecodeText(std::span<const std::uint8_t> bytes) {
    using namespace std::string_view_literals;
    const std::string_view raw = AsText(bytes);

    // Tested before UTF-16, since the little-endian UTF-32 mark begins with the UTF-16 one. The sv
    // suffix keeps the zero bytes, at which a plain literal would be cut short.
    if (raw.starts_with("\xFF\xFE\0\0"sv) || raw.starts_with("\0\0\xFE\xFF"sv))
        return DecodeWide(bytes, 4, bytes[0] == 0);
    if (raw.starts_with("\xFF\xFE") || raw.starts_with("\xFE\xFF"))
        return DecodeWide(bytes, 2, bytes[0] == 0xFE);
    // The way through code points and back replaces invalid bytes.
    return ToUtf8(ToCodePoints(raw.substr(raw.starts_with("\xEF\xBB\xBF") ? 3 : 0)));
}

std::string DescribeUnknownName(std::string_view kind, std::string_view name,
                                std::span<const std::string> known) {
    if (known.empty())
        return fmt::format("unknown {} '{}'", kind, name);

    const std::string lowered = ToLower(name);
    const auto distance = [&](const std::string& other) { return EditDistance(lowered, ToLower(other)); };
    // Needs at least one known name, hence the early return above. On a tie the first in the list
    // wins.
    return fmt::format("unknown {} '{}'; the nearest is '{}'", kind, name,
                       std::ranges::min(known, {}, distance));
}

} // namespace Engine
