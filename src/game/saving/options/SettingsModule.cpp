/*
 * Assembles the options service from the module's authored fields: a sequence of savers, one of
 * loaders for normal use and one for a reset. The order in which loaders are added matters,
 * because a later one writes over the values of an earlier one. The service loads when it is built
 * but applies nothing; SettingsPostprocessActions does that afterwards through Revert.
 */
#include "game/saving/options/SettingsModule.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Saving {

void SettingsModule::LangMap::Describe(TypeBuilder<LangMap>& type) {
    type.Field("language", &LangMap::language);
    type.Field("locale", &LangMap::locale);
}

void SettingsModule::Describe(TypeBuilder<SettingsModule>& type) {
    type.Field("distributedPath", &SettingsModule::distributedPath);
    type.Field("playerSavedPath", &SettingsModule::playerSavedPath);
    type.Field("factoryDefaultOptions", &SettingsModule::factoryDefaultOptions);
    type.Field("autoDetectLanguage", &SettingsModule::autoDetectLanguage);
    type.Field("languageOptionKey", &SettingsModule::languageOptionKey);
    type.Field("languageMapping", &SettingsModule::languageMapping);
    type.Field("refreshRateOptionKey", &SettingsModule::refreshRateOptionKey);
    type.Field("resolutionWidthOptionKey", &SettingsModule::resolutionWidthOptionKey);
    type.Field("resolutionHeightOptionKey", &SettingsModule::resolutionHeightOptionKey);
    type.Field("auxillaryLoadPaths", &SettingsModule::auxillaryLoadPaths);
    type.Field("mirroredToPrefs", &SettingsModule::mirroredToPrefs);
    type.Field("settingsApplyActions", &SettingsModule::settingsApplyActions);
}

void SettingsModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    const Path optionsFile = playerSavedPath.Resolve();
    // Shared by the loader and the writer of the same file, so that the writer knows when the file
    // could not be read and which options stood then.
    const auto reading = std::make_shared<OptionsFileReading>();

    auto savers = std::make_unique<SequenceSettingsSaver>();
    savers->Add<CopyToPrefsStep>(mirroredToPrefs);
    savers->Add<SettingsWriter>(optionsFile, reading);

    auto mainLoaders = std::make_unique<SequenceSettingsLoader>();
    // The defaults go in before the player's file, so that what the player saved wins over them.
    AddDefaults(*mainLoaders);
    mainLoaders->Add<FileSettingsLoader>(optionsFile, reading);
    for (const ResolvablePath& path : auxillaryLoadPaths)
        mainLoaders->Add<FileDebugSettingsLoader>(path.Resolve());
    // Comes after the debug files, so that a static setting given on the command line wins over
    // theirs.
    mainLoaders->Add<CommandLineSettingsLoader>();

    auto resetLoaders = std::make_unique<SequenceSettingsLoader>();
    // Goes before the defaults, so a resolution in the packaged text would replace the detected
    // one. The player's file has no part in this sequence.
    resetLoaders->Add<SelectBestResolutionSettingsLoader>(resolutionWidthOptionKey, resolutionHeightOptionKey,
                                                          refreshRateOptionKey);
    AddDefaults(*resetLoaders);

    BuildCachedSettingsService(builder, monitor, std::move(savers), std::move(mainLoaders),
                               std::move(resetLoaders), settingsApplyActions);
}

void SettingsModule::AddDefaults(SequenceSettingsLoader& loaders) const {
    UseDefaultLanguageLoader::Mapping mapping;
    for (const auto& [language, locale] : languageMapping) {
        // An entry without a locale is passed over. As emplace keeps what is there, the first of
        // two entries for "fr" counts.
        if (locale)
            mapping.emplace(language, locale->code);
    }

    loaders.Add<TextAssetSettingsLoader>(factoryDefaultOptions);
    // Follows the packaged text so that a detected language replaces the one given there. Without
    // a match, the packaged one stays.
    loaders.Add<UseDefaultLanguageLoader>(autoDetectLanguage, languageOptionKey, std::move(mapping));
}

std::vector<std::string> SettingsModule::GetPaths() const {
    std::vector<std::string> paths = {distributedPath.Resolve()};
    for (const ResolvablePath& path : auxillaryLoadPaths)
        paths.push_back(path.Resolve());
    return paths;
}

void SettingsPostprocessActions::Postprocess(IServiceMonitor&) const {
    // The constructor's load ran no appliers, so this is what first brings the loaded options into
    // effect. The result is dropped: a failed load leaves the appliers unrun.
    SettingsConfigurer::Revert();
}

void BuildCachedSettingsService(IServiceBuilder& builder, IServiceMonitor& monitor,
                                std::unique_ptr<ISettingsSaver> saver,
                                std::unique_ptr<ISettingsLoader> mainLoader,
                                std::unique_ptr<ISettingsLoader> resetLoader,
                                const std::vector<Ref<SettingsApplyAction>>& actions) {
    // One cache serves the saver and both loaders, which is how a reset can come to answer with
    // the values last saved.
    const auto cache = std::make_shared<SettingsCache>();

    builder.Build<SettingsConfigurerService>(std::make_unique<SettingsConfigurerService>(
        monitor, std::make_unique<CachedSaver>(std::move(saver), cache),
        std::make_unique<CachedLoader>(std::move(mainLoader), cache),
        std::make_unique<CachedLoader>(std::move(resetLoader), cache),
        SettingsAppliers(actions.begin(), actions.end())));
}

} // namespace Marovane::Saving
