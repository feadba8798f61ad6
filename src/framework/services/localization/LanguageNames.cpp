/*
 * Finds a language's own name by cutting a code down to its lower-case language part and searching
 * a table that is fixed at compile time.
 */
#include "framework/services/localization/LanguageNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Tolvex::Services {
namespace {

/// Sorted by code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> ownNames{{
    {"ca", "Català"},        {"cs", "Čeština"},      {"cy", "Cymraeg"},    {"da", "Dansk"},
    {"de", "Deutsch"},       {"en", "English"},      {"es", "Español"},    {"et", "Eesti"},
    {"eu", "Euskara"},       {"fi", "Suomi"},        {"fr", "Français"},   {"ga", "Gaeilge"},
    {"gl", "Galego"},        {"hr", "Hrvatski"},     {"hu", "Magyar"},     {"id", "Bahasa Indonesia"},
    {"is", "Íslenska"},      {"it", "Italiano"},     {"lt", "Lietuvių"},   {"lv", "Latviešu"},
    {"ms", "Bahasa Melayu"}, {"nb", "Norsk bokmål"}, {"nl", "Nederlands"}, {"nn", "Norsk nynorsk"},
    {"no", "Norsk"},         {"pl", "Polski"},       {"pt", "Português"},  {"ro", "Română"},
    {"sk", "Slovenčina"},    {"sl", "Slovenščina"},  {"sq", "Shqip"},      {"sv", "Svenska"},
    {"tr", "Türkçe"},        {"vi", "Tiếng Việt"},
}};

} // namespace

std::optional<std::string_view> OwnNameOfLanguage(std::string_view code) {
    // Without a separator the search gives npos and substr keeps the whole code; "pt-BR" becomes
    // "pt".
    std::string language(code.substr(0, code.find_first_of("-_")));
    std::ranges::transform(language, language.begin(),
                           [](char letter) { return static_cast<char>(std::tolower(letter)); });

    // A binary search, so a new row must go in at its sorted place or lookups can miss it and
    // others.
    const auto found = std::ranges::lower_bound(ownNames, language, {},
                                                &std::pair<std::string_view, std::string_view>::first);
    // The search gives the first code that is not smaller, which need not be a match: "ja" lands
    // on "lt" and is turned away here.
    if (found == ownNames.end() || found->first != language)
        return std::nullopt;
    return found->second;
}

} // namespace Tolvex::Services
