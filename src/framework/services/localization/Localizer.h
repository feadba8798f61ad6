#pragma once

#include "framework/services/StaticServiceAccessor.h"
#include "framework/services/localization/LocalizerService.h"

#include <optional>

namespace Tolvex::Services {

/// The facade of LocalizerService.
struct Localizer : StaticServiceAccessor<LocalizerService> {
    /// "n/a" while there is no service.
    static const LanguageCode& ActiveLanguage();
    static Ref<Font> OverrideFont();

    /// While the language is fixed, as an avatar may have it, ChangeLanguage fails and changes nothing.
    static bool IsFixed();
    static void SetIsFixed(bool isFixed);

    static OperationResult<> ChangeLanguage(const LanguageCode& code);

    /// Answers InvalidParameter for no id at all, and Failure for an id that the language lacks.
    static OperationResult<std::string> LocalizeText(std::optional<std::string_view> id);

    /// The base value of a label whose data leaves its words to the table; see LocalizerService::BaseText.
    static const std::string* BaseText(std::string_view id);

    static OperationResult<LanguageDetails> GetLanguageDetails(const LanguageCode& code);
    static OperationResult<std::vector<LanguageCode>> GetAvailableLanguages();

    static void RegisterLanguageChangeCallback(ILanguageChangedReceiver& receiver);
    static void DeregisterLanguageChangeCallback(ILanguageChangedReceiver& receiver);
};

} // namespace Tolvex::Services
