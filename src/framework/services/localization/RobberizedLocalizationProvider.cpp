#include "framework/services/localization/RobberizedLocalizationProvider.h"

#include "framework/services/localization/LocalizationMapProviders.h"

#include <algorithm>
#include <bitset>

namespace Tolvex::Services {
namespace {

constexpr std::string_view consonants = "qwrtpsdfghjklzxcvbnmQWRTPSDFGHJKLZXCVBNM";
constexpr std::string_view openingBrackets = "{<[";
constexpr std::string_view closingBrackets = "}>]";

/// Rewrites each text on its way into the real map.
class RobberizingMap final : public NoWriteLocalizationMapProvider {
public:
    explicit RobberizingMap(ILocalizationMapProvider& destination) : destination(destination) {}

    void Add(std::string id, std::string value) override {
        destination.Add(std::move(id), RobberizedLocalizationProvider::Robberize(value));
    }

private:
    ILocalizationMapProvider& destination;
};

} // namespace

OperationResult<> RobberizedLocalizationProvider::LoadLanguage(const LanguageCode& code,
                                                               ILocalizationMapProvider& destination) {
    RobberizingMap rewriter(destination);
    return LocalizationProviderLayer::LoadLanguage(code, rewriter);
}

std::string RobberizedLocalizationProvider::Robberize(std::string_view text) {
    // A letter is inside brackets when the next bracket of some kind is a closing one, which a single
    // pass from the right can tell.
    std::bitset<openingBrackets.size()> isInside;
    std::string result;

    for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
        result += *letter;

        if (const std::size_t kind = closingBrackets.find(*letter); kind != std::string_view::npos)
            isInside.set(kind);
        if (const std::size_t kind = openingBrackets.find(*letter); kind != std::string_view::npos)
            isInside.reset(kind);

        if (isInside.none() && consonants.find(*letter) != std::string_view::npos)
            result += {'o', *letter};
    }

    std::ranges::reverse(result);
    return result;
}

} // namespace Tolvex::Services
