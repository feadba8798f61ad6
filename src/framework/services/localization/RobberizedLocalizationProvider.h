#pragma once

#include "framework/services/localization/LocalizationProviderLayer.h"

namespace Tolvex::Services {

/// A test language: every consonant is doubled around an "o". Texts that escaped translation stand out,
/// and so do labels with no room to spare.
class RobberizedLocalizationProvider final : public LocalizationProviderLayer {
public:
    explicit RobberizedLocalizationProvider(std::unique_ptr<ILocalizationProvider> provider)
        : LocalizationProviderLayer(std::move(provider)) {}

    OperationResult<> LoadLanguage(const LanguageCode& code, ILocalizationMapProvider& destination) override;

    /// Leaves {placeholders}, <tags> and [names] as they are.
    static std::string Robberize(std::string_view text);
};

} // namespace Tolvex::Services
