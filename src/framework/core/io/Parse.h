#pragma once

#include <optional>
#include <string_view>

/// Values from text that a person typed. They do not depend on the locale, allow white space around the
/// value, and answer nothing when anything else follows it.
namespace Tolvex {

/// "True" or "False", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Decimal digits with an optional sign.
std::optional<int> ParseInt(std::string_view text);

/// A finite number with an optional sign, commas between groups of digits, a decimal point and an exponent.
std::optional<float> ParseFloat(std::string_view text);

} // namespace Tolvex
