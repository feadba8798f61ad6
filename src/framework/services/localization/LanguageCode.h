#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace Tolvex::Services {

/// Names a language, as "en-gb" does. Codes compare exactly.
struct LanguageCode {
    std::string code;

    auto operator<=>(const LanguageCode&) const = default;
};

/// Orders and hashes codes, for tables that are keyed by language.
struct LanguageCodeComparer {
    bool operator()(const LanguageCode& left, const LanguageCode& right) const { return left < right; }
    std::size_t operator()(const LanguageCode& language) const {
        return std::hash<std::string>{}(language.code);
    }
};

} // namespace Tolvex::Services
