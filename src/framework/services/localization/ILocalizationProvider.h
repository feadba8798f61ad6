#pragma once

#include "engine/ui/text/Font.h"
#include "framework/services/IProvider.h"
#include "framework/services/localization/LanguageCode.h"
#include "framework/services/localization/LocalizedString.h"
#include "framework/services/results/OperationResult.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tolvex::Services {

struct LanguageDetails {
    std::string code;
    LocalizedString displayName;

    std::string ToString() const { return "[" + code + " ('" + displayName.Value() + "')]"; }
};

/// Holds the texts of the active language.
class ILocalizationMapProvider : public IProvider {
public:
    virtual const LanguageCode& ActiveLanguage() const = 0;

    /// Null when the id has no text. Valid until the next switch.
    virtual const std::string* TryGetLocalizedValue(std::string_view id) const = 0;

    /// Forgets every text.
    virtual void SwitchLanguage(const LanguageCode& code) = 0;
    virtual void Add(std::string id, std::string value) = 0;
};

/// A source of languages. Providers wrap one another into a chain.
class ILocalizationProvider : public IProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    virtual OperationResult<LanguageDetails> GetLanguageDetails(const LanguageCode& code) const = 0;

    /// Adds every text of the language to `destination`.
    virtual OperationResult<> LoadLanguage(const LanguageCode& code,
                                           ILocalizationMapProvider& destination) = 0;

    /// The font that the language's letters need, or null when the usual ones will do.
    virtual Ref<Font> GetLanguageOverrideFont(const LanguageCode& code) = 0;

    /// The languages that a player may choose.
    virtual OperationResult<std::vector<LanguageCode>> GetAvailableLanguages() const = 0;
};

} // namespace Tolvex::Services
