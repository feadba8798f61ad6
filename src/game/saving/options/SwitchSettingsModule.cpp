/*
 * Puts together the options service of the console variant from the packaged defaults and, when
 * one is set, a language loader. BuildServices hands over a saver without steps and two loaders
 * made alike, one for the main load and one for a reset.
 */
#include "game/saving/options/SwitchSettingsModule.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Saving {

void NintendoLanguageSettingsLoader::LanguageMapping::Describe(TypeBuilder<LanguageMapping>& type) {
    type.Field("nintendoLanguageCode", &LanguageMapping::nintendoLanguageCode);
    type.Field("language", &LanguageMapping::language);
}

void NintendoLanguageSettingsLoader::Describe(TypeBuilder<NintendoLanguageSettingsLoader>& type) {
    type.Field("option", &NintendoLanguageSettingsLoader::option);
    type.Field("mappings", &NintendoLanguageSettingsLoader::mappings);
    type.Field("fallbackLanguage", &NintendoLanguageSettingsLoader::fallbackLanguage);
}

void SwitchSettingsModule::Describe(TypeBuilder<SwitchSettingsModule>& type) {
    type.Field("factoryDefaultOptions", &SwitchSettingsModule::factoryDefaultOptions);
    type.Field("settingsApplyActions", &SwitchSettingsModule::settingsApplyActions);
    type.Field("languageLoader", &SwitchSettingsModule::languageLoader);
}

void SwitchSettingsModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    // A sequence without steps succeeds and can always perform requests, so a save counts as done
    // though no step writes anything.
    BuildCachedSettingsService(builder, monitor, std::make_unique<SequenceSettingsSaver>(), CreateLoader(),
                               CreateLoader(), settingsApplyActions);
}

std::unique_ptr<ISettingsLoader> SwitchSettingsModule::CreateLoader() const {
    auto loaders = std::make_unique<SequenceSettingsLoader>();
    loaders->Add<TextAssetSettingsLoader>(factoryDefaultOptions);
    // Once added, this step has a say in whether the whole sequence can serve, and it runs only if
    // the defaults have loaded.
    if (languageLoader)
        loaders->Add(languageLoader);
    return loaders;
}

} // namespace Marovane::Saving
