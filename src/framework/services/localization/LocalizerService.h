#pragma once

#include "framework/services/ServiceBase.h"
#include "framework/services/localization/ILocalizationProvider.h"
#include "framework/services/localization/LocalizationMapProviders.h"

#include <memory>
#include <vector>

namespace Tolvex::Services {

/// Implemented by a scene component that shows translated text. It is told only while it is enabled.
class ILanguageChangedReceiver {
public:
    virtual ~ILanguageChangedReceiver() = default;

    virtual void OnLanguageChanged() = 0;
};

/// Turns text ids into the texts of the active language. Game code reaches it through Localizer.
class LocalizerService final : public ServiceBase {
public:
    /// Comes up in the default language or, when that fails to load, in the first available one.
    LocalizerService(IServiceMonitor& monitor, std::unique_ptr<ILocalizationProvider> provider,
                     std::unique_ptr<ILocalizationMapProvider> localizationMap,
                     const LanguageCode& defaultLanguage);

    const LanguageCode& ActiveLanguage() const { return localizationMap->ActiveLanguage(); }
    const Ref<Font>& OverrideFont() const { return overrideFont; }

    /// Loads the language within this call. On failure the code is active all the same, with no texts, and
    /// no receiver is told: everything shows its base value until the next switch.
    OperationResult<> ChangeLanguage(const LanguageCode& code);

    /// Fails for an id that the active language lacks, and the caller shows its base value.
    OperationResult<std::string> LocalizeText(std::string_view id) const;

    /// The text of the language that the service came up in, which stands for the base value of a label
    /// whose data leaves its words to the table. Null where that language lacks the id too.
    const std::string* BaseText(std::string_view id) const;

    OperationResult<LanguageDetails> GetLanguageDetails(const LanguageCode& code) const;
    OperationResult<std::vector<LanguageCode>> GetAvailableLanguages() const;

    /// The receiver is held weakly, and told once for each registration.
    void RegisterLanguageChangeCallback(ILanguageChangedReceiver& receiver);
    void DeregisterLanguageChangeCallback(ILanguageChangedReceiver& receiver);

private:
    struct Registration {
        Handle<Component> component;
        ILanguageChangedReceiver* receiver = nullptr;
    };

    void NotifyReceivers();

    std::unique_ptr<ILocalizationProvider> provider;
    std::unique_ptr<ILocalizationMapProvider> localizationMap;
    Ref<Font> overrideFont;
    bool isActiveLoaded = false;

    /// The texts of the first language, read again only once another one is active.
    LanguageCode firstLanguage;
    DictionaryLocalizationMapProvider firstTexts;
    bool isFirstActive = false;

    std::vector<Registration> onLanguageChangedReceivers;
    std::size_t nextReceiver = 0; ///< The place of NotifyReceivers in the list.
};

} // namespace Tolvex::Services
