#pragma once

#include "game/saving/options/SettingsModule.h"

namespace Marovane::Saving {

/// The language of the handheld console's system. Off the console it can never serve.
class NintendoLanguageSettingsLoader final : public Asset, public ISettingsLoader {
public:
    struct LanguageMapping {
        std::string nintendoLanguageCode;
        Ref<LocalizationEntry> language;

        static void Describe(TypeBuilder<LanguageMapping>& type);
    };

    std::string option;
    std::vector<LanguageMapping> mappings;
    Ref<LocalizationEntry> fallbackLanguage;

    static void Describe(TypeBuilder<NintendoLanguageSettingsLoader>& type);

    bool CanPerformRequests() const override { return false; }
    OperationResult<> Load(PlayerOptionsCollection&) const override { return ServiceResultCode::Failure; }
};

/// The options of the console variant, which come from the package and are never written.
class SwitchSettingsModule final : public ServiceModule {
public:
    Ref<TextAsset> factoryDefaultOptions;
    std::vector<Ref<SettingsApplyAction>> settingsApplyActions;
    Ref<NintendoLanguageSettingsLoader> languageLoader;

    static void Describe(TypeBuilder<SwitchSettingsModule>& type);

    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;

private:
    std::unique_ptr<ISettingsLoader> CreateLoader() const;
};

} // namespace Marovane::Saving
