/*
 * Each parser trims the text, converts it in a wider or simpler form and returns a value only if
 * it fits the target type. Failure is an empty optional, so callers choose between a default and
 * an exception.
 */
#include "framework/core/io/Parse.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Tolvex {
namespace {

/// Commas count as group separators only after a digit and before the fraction.
std::string WithoutGroupSeparators(std::string_view text) {
    // "1,234.5" has a whole part of 5 characters, which becomes "1234" before ".5" is added back.
    // Without a fraction or exponent the search finds nothing, and the minimum makes the whole
    // text count.
    const std::size_t wholeLength = std::min(text.find_first_not_of("+-,0123456789"), text.size());

    std::string digits;
    for (const char character : text.substr(0, wholeLength)) {
        const bool followsDigit = !digits.empty() && digits.back() >= '0' && digits.back() <= '9';
        if (character != ',' || !followsDigit)
            digits += character;
    }
    return digits.append(text.substr(wholeLength));
}

} // namespace

std::optional<bool> ParseBool(std::string_view text) {
    const std::string_view word = Trim(text);
    if (EqualsIgnoringCase(word, "true"))
        return true;
    if (EqualsIgnoringCase(word, "false"))
        return false;

    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    const auto number = ParseInteger(Trim(text));
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;

    return static_cast<int>(*number);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = ParseReal(WithoutGroupSeparators(Trim(text)));
    // The range is checked before the cast, because converting a value outside float's range is
    // undefined. The same test turns away infinity.
    if (!number || std::isnan(*number) || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;

    return static_cast<float>(*number);
}

} // namespace Tolvex
