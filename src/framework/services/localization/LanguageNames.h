#pragma once

#include <optional>
#include <string_view>

namespace Tolvex::Services {

/// A language's name in its own words ("Italiano" for "it-it"), by the part of a code before any '-' or
/// '_', in either case. None for a code that it does not know; it knows languages written in Latin letters.
std::optional<std::string_view> OwnNameOfLanguage(std::string_view code);

} // namespace Tolvex::Services
