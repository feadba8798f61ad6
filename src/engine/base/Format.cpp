/*
 * Fills the numbered places of a pattern with arguments, at run time. FormatList copies plain text
 * and passes what lies between two braces to FillPlace, which splits it into index, width and
 * style, has FormatValue write the argument, and pads the answer. Numbers go on to FormatNumber,
 * where a letter style or a picture becomes a NumberLayout for LayOut to write out; X styles and
 * empty ones go to fmt directly. Nothing is shared between calls.
 */
#include "engine/base/Format.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Engine {
namespace {

// Bounds the padding one place can ask for, on either side: 1000 and -1000 pass, 1001 throws.
constexpr std::int64_t maxWidth = 1000;

// The prefix and suffix are views into the style text, so a layout must not outlive it.
struct NumberLayout {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

// The digits run from the first of "0#." to the last of "0#"; what lies outside is copied as it
// stands. "#,##0.0#%" gives one whole digit at least, one to two decimals, grouping, percent and
// the suffix "%".
NumberLayout ReadPicture(std::string_view picture) {
    const auto first = picture.find_first_of("0#.");
    const auto last = picture.find_last_of("0#");
    if (last == std::string_view::npos)
        throw FormatError(fmt::format("The number style '{}' is not known.", picture));

    const std::string_view digits = picture.substr(first, last - first + 1);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point the whole part is all there is, and the minimum keeps substr from starting
    // past the end, which throws.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .mostDecimals = static_cast<int>(decimals.size()),
            .grouped = whole.find(',') != std::string_view::npos,
            .percent = picture.find('%') != std::string_view::npos,
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(last + 1)};
}

/// A long double holds every 64-bit integer exactly.
std::string LayOut(long double number, const NumberLayout& layout) {
    // Halves round away from zero, as a reader of prices expects.
    const long double scale = std::pow(10.0L, layout.mostDecimals + (layout.percent ? 2 : 0));
    const long double units = std::round(std::abs(number) * scale);
    // The padding leaves at least one whole digit to cut from. With "0.00", 0.5 becomes 50 units,
    // then "0050", which splits into "00" and "50" and ends as 0.50.
    const std::string digits = fmt::format("{:0{}.0f}", units, layout.wholeDigits + layout.mostDecimals + 1);

    std::string whole = digits.substr(0, digits.size() - layout.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    // Drops leading zeros, but never below the least number of whole digits. With ".##" that
    // number is zero, so 0.5 is written as .5.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - layout.wholeDigits));
    // Drops trailing zeros down to the least number of decimals. If all are zeros, the search
    // gives npos, and adding one wraps it to 0.
    decimals.resize(std::max<std::size_t>(decimals.find_last_not_of('0') + 1, layout.leastDecimals));

    // Works from the right, so that a comma put in does not shift the places still to come:
    // 1234567 gets one at 4, then at 1.
    for (auto comma = std::ssize(whole) - 3; layout.grouped && comma > 0; comma -= 3)
        whole.insert(comma, ",");

    // A negative number that rounds to zero gets no minus: -0.001 with two decimals is 0.00.
    const char* sign = number < 0 && units > 0 ? "-" : "";
    const char* point = decimals.empty() ? "" : ".";
    return fmt::format("{}{}{}{}{}{}", sign, layout.prefix, whole, point, decimals, layout.suffix);
}

template<class Number>
std::string FormatNumber(Number number, std::string_view style) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (style.empty())
        return fmt::format("{}", number);

    // A letter alone or with 0 to 99 after it is a letter style; all else is read as a picture.
    const auto digits = ParseInteger(style.substr(1));
    const bool isLetterStyle = std::isalpha(static_cast<unsigned char>(style[0])) &&
                               (style.size() == 1 || (digits && *digits >= 0 && *digits < 100));
    if (!isLetterStyle)
        return LayOut(number, ReadPicture(style));

    const int letter = std::toupper(style[0]);
    if (letter == 'F' || letter == 'N' || letter == 'P') {
        // Two decimals unless told otherwise: 1234.5 is 1234.50 in F and 1,234.50 in N, and 0.25
        // is 25.00% in P.
        const int decimals = static_cast<int>(digits.value_or(2));
        return LayOut(number,
                      {1, decimals, decimals, letter != 'F', letter == 'P', "", letter == 'P' ? "%" : ""});
    }

    // D and X exist for integers only; a float or double falls through to the error below. 7 in D3
    // is 007, and 255 is 00FF in X4 but 00ff in x4.
    if constexpr (std::is_integral_v<Number>) {
        const int width = std::max(1, static_cast<int>(digits.value_or(1)));
        if (letter == 'D')
            return LayOut(number, {.wholeDigits = width});
        if (letter == 'X') {
            const std::string hex = fmt::format("{:0{}x}", number, width);
            return style[0] == 'X' ? ToUpper(hex) : hex;
        }
    }
    throw FormatError(fmt::format("The number style '{}' does not suit {}.", style, number));
}

std::string FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    // Only the part before the first colon is split at commas, so a style may hold some:
    // "0,-8:#,##0" has width -8 and style "#,##0".
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view style = place.substr(std::min(head.size() + 1, place.size()));
    const auto numbers = Split(head, ',');
    const auto index = ParseInteger(Trim(numbers[0]));
    const auto width = numbers.size() > 1 ? ParseInteger(Trim(numbers[1])) : 0;

    if (!index || !width || numbers.size() > 2 || *width < -maxWidth || *width > maxWidth)
        throw FormatError(fmt::format("'{{{}}}' is not a place for an argument.", place));
    if (*index < 0 || *index >= std::ssize(arguments))
        throw FormatError(fmt::format("There is no argument {}.", *index));

    const std::string text = FormatValue(arguments[*index], style);
    // Counts code points and not bytes, so that accented letters line up. Text wider than its
    // place is kept whole.
    const std::string padding(std::max<std::int64_t>(0, std::abs(*width) - std::ssize(ToCodePoints(text))),
                              ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatValue(const FormatArgument& argument, std::string_view style) {
    // Text, which includes flags and single letters, ignores the style.
    const auto format = [style]<class Value>(const Value& value) -> std::string {
        if constexpr (std::is_arithmetic_v<Value>)
            return FormatNumber(value, style);
        else
            return value;
    };
    return std::visit(format, argument.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter != '{' && letter != '}') {
            result += letter;
            continue;
        }
        // Takes one brace of the pair, and the loop's own step passes the other.
        if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
            result += pattern[i++];
            continue;
        }

        const auto close = pattern.find('}', i);
        if (letter == '}' || close == std::string_view::npos)
            throw FormatError(fmt::format("A brace is unmatched in '{}'.", pattern));
        result += FillPlace(pattern.substr(i + 1, close - i - 1), arguments);
        // Goes on behind the closing brace. Filled-in text is not scanned, so braces in an
        // argument are harmless.
        i = close;
    }
    return result;
}

} // namespace Engine
