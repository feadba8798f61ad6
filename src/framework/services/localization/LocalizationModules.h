#pragma once

#include "framework/services/localization/ILocalizationProvider.h"
#include "framework/services/localization/LanguageTable.h"
#include "framework/services/localization/LocalizationEntry.h"
#include "framework/services/startup/PathDefinition.h"
#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Services {

/// What the modules that build the LocalizerService share.
class LocalizationModule : public ServiceModule {
public:
    static void Describe(TypeBuilder<LocalizationModule>& type);

protected:
    using Languages = std::vector<Ref<LocalizationEntry>>;

    LanguageTableFormat TableFormat(int valueColumn) const;

    /// The packaged languages, with the hidden ones around them. A language without data is left out.
    std::unique_ptr<ILocalizationProvider> CreatePackagedChain(const Languages& offered, int offeredColumn,
                                                               int hiddenColumn) const;

    static void BuildLocalizer(IServiceBuilder& builder, IServiceMonitor& monitor,
                               std::unique_ptr<ILocalizationProvider> chain,
                               const LocalizationEntry& language);

private:
    std::vector<EntryRef> Pair(const Languages& entries) const;

    Languages hiddenLanguages;
    char delimeter = ',';
    char quote = '"';
    std::vector<EntryRef> languageData;
};

/// The languages that the player sees.
class DefaultLocalizationModule final : public LocalizationModule {
public:
    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;

    static void Describe(TypeBuilder<DefaultLocalizationModule>& type);

private:
    Ref<LocalizationEntry> defaultLanguage;
    bool useBuiltinLanguages = true; ///< False packages the default language alone.
    Languages languages;
    int valueColumn = 1;
    bool supportExternalFiles = false;
    ResolvablePath externalFolder;
};

/// Swaps in a generated test language when the settings ask for it, and otherwise runs the default module.
class TestingLocalizationModule final : public LocalizationModule {
public:
    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;

    static void Describe(TypeBuilder<TestingLocalizationModule>& type);

private:
    bool force = false;
    Ref<LocalizationEntry> generatedLanguage;
    Ref<DefaultLocalizationModule> defaultModule;
};

/// Stands in the module list of a build that has no localization. Every text then shows its base value.
class ServiceBuilderLocalization final : public ServiceModule {
public:
    void BuildServices(IServiceBuilder&, IServiceMonitor&) const override {}

    static void Describe(TypeBuilder<ServiceBuilderLocalization>& type);

private:
    Ref<LocalizationEntry> language;
    char delimeter = ',';
    char quote = '"';
};

} // namespace Tolvex::Services
