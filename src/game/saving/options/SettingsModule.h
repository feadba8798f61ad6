#pragma once

#include "framework/services/localization/LocalizationEntry.h"
#include "framework/services/startup/PathDefinition.h"
#include "framework/services/startup/ServiceModule.h"
#include "game/saving/options/SettingsLoaders.h"
#include "game/saving/options/SettingsSavers.h"

namespace Marovane::Saving {

/// A module that reads settings files.
class SettingsManifest : public ServiceModule {
public:
    virtual std::vector<std::string> GetPaths() const = 0;
};

/// Builds the options service, and loads the static settings on the way, so it comes first among the modules.
///
/// An option's value comes from the last of these that has one: the table in PlayerOptions, the packaged
/// defaults, the desktop's language, the player's own file.
class SettingsModule final : public SettingsManifest {
public:
    struct LangMap {
        std::string language; ///< As Application::SystemLanguage gives it.
        Ref<LocalizationEntry> locale;

        static void Describe(TypeBuilder<LangMap>& type);
    };

    ResolvablePath distributedPath;
    ResolvablePath playerSavedPath; ///< The options file. It must resolve to an absolute path.
    Ref<TextAsset> factoryDefaultOptions;

    bool autoDetectLanguage = false;
    std::string languageOptionKey;
    std::vector<LangMap> languageMapping;

    std::string refreshRateOptionKey;
    std::string resolutionWidthOptionKey;
    std::string resolutionHeightOptionKey;

    std::vector<ResolvablePath>
        auxillaryLoadPaths; ///< Static settings. Later files win, then the command line.
    std::vector<PrefsMirror> mirroredToPrefs;
    std::vector<Ref<SettingsApplyAction>> settingsApplyActions;

    static void Describe(TypeBuilder<SettingsModule>& type);

    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;
    std::vector<std::string> GetPaths() const override;

private:
    void AddDefaults(SequenceSettingsLoader& loaders) const;
};

/// Applies the loaded options once every service that they reach has been built.
class SettingsPostprocessActions final : public ServiceBuilderPostprocessActions {
public:
    void Postprocess(IServiceMonitor& monitor) const override;
};

/// Registers an options service whose saver and loaders share one cache.
void BuildCachedSettingsService(IServiceBuilder& builder, IServiceMonitor& monitor,
                                std::unique_ptr<ISettingsSaver> saver,
                                std::unique_ptr<ISettingsLoader> mainLoader,
                                std::unique_ptr<ISettingsLoader> resetLoader,
                                const std::vector<Ref<SettingsApplyAction>>& actions);

} // namespace Marovane::Saving
