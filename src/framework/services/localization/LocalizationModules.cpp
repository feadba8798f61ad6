/*
 * Builds the localizer from module settings by wrapping providers from the inside out.
 * CreatePackagedChain puts the offered languages innermost and any hidden ones around them, the
 * default module may add a layer for external files, and BuildLocalizer adds the last optional
 * wrapper and registers the service. The testing module either builds a chain of its own or hands
 * the whole job to the default module, so one localizer is built in both cases.
 */
#include "framework/services/localization/LocalizationModules.h"

#include "framework/services/localization/CsvExternalFileLocalizationProvider.h"
#include "framework/services/localization/CsvTextAssetLocalizationProvider.h"
#include "framework/services/localization/LocalizationMapProviders.h"
#include "framework/services/localization/LocalizerService.h"
#include "framework/services/localization/RobberizedLocalizationProvider.h"
#include "framework/services/settings/Settings.h"

namespace Tolvex::Services {
namespace {

// Columns count from 0, so these are the fourth and the second field of a record.
constexpr int generatedLanguageColumn = 3;
constexpr int hiddenTestLanguageColumn = 1;

} // namespace

LanguageTableFormat LocalizationModule::TableFormat(int valueColumn) const {
    return {.dialect = {delimeter, quote}, .idColumn = 0, .valueColumn = valueColumn};
}

std::unique_ptr<ILocalizationProvider>
LocalizationModule::CreatePackagedChain(const Languages& offered, int offeredColumn, int hiddenColumn) const {
    auto packaged =
        std::make_unique<CsvTextAssetLocalizationProvider>(Pair(offered), TableFormat(offeredColumn));
    // With nothing hidden, the packaged provider is the whole chain and no empty layer is put
    // around it.
    if (hiddenLanguages.empty())
        return packaged;

    return std::make_unique<NoOptionCsvTextAssetLocalizationProvider>(
        std::move(packaged), Pair(hiddenLanguages), TableFormat(hiddenColumn));
}

void LocalizationModule::BuildLocalizer(IServiceBuilder& builder, IServiceMonitor& monitor,
                                        std::unique_ptr<ILocalizationProvider> chain,
                                        const LocalizationEntry& language) {
    // Applied last, so it wraps the external and hidden layers too, whichever module built the
    // chain.
    if (Settings::Robberspeak)
        chain = std::make_unique<RobberizedLocalizationProvider>(std::move(chain));

    builder.Build<LocalizerService>(std::make_unique<LocalizerService>(
        monitor, std::move(chain), std::make_unique<DictionaryLocalizationMapProvider>(),
        LanguageCode{language.code}));
}

// Keeps the order of `entries`, not of the data: for entries A, B, C and data for C, A the result
// is A, C. Two data rows for one entry both come through, and the provider's constructor then
// throws over the repeated code.
std::vector<EntryRef> LocalizationModule::Pair(const Languages& entries) const {
    std::vector<EntryRef> pairs;
    for (const Ref<LocalizationEntry>& entry : entries) {
        std::ranges::copy_if(languageData, std::back_inserter(pairs),
                             [&](const EntryRef& data) { return data.entry == entry; });
    }
    return pairs;
}

void LocalizationModule::Describe(TypeBuilder<LocalizationModule>& type) {
    type.Field("hiddenLanguages", &LocalizationModule::hiddenLanguages);
    type.Field("delimeter", &LocalizationModule::delimeter);
    type.Field("quote", &LocalizationModule::quote);
    type.Field("languageData", &LocalizationModule::languageData);
}

void DefaultLocalizationModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    // With the built-in languages on, the default language is not added to the list, so
    // `languages` must name it for it to be offered from the package.
    const Languages offered = useBuiltinLanguages ? languages : Languages{defaultLanguage};
    auto chain = CreatePackagedChain(offered, valueColumn, valueColumn);

    if (supportExternalFiles) {
        // Goes around the packaged chain, hidden languages included, so a player's file is asked
        // first. Its text column comes from the settings and not from `valueColumn`, while the
        // delimiter and quote are shared with the packaged tables.
        chain = std::make_unique<CsvExternalFileLocalizationProvider>(
            externalFolder.Resolve(), std::move(chain),
            TableFormat(Settings::DefaultExternalLocalizationFileValueColumn));
    }
    BuildLocalizer(builder, monitor, std::move(chain), *defaultLanguage);
}

void DefaultLocalizationModule::Describe(TypeBuilder<DefaultLocalizationModule>& type) {
    // The shared fields are private to the base class, so they can be registered only through its
    // own Describe.
    type.Base<LocalizationModule>();
    type.Field("defaultLanguage", &DefaultLocalizationModule::defaultLanguage).Required();
    type.Field("useBuiltinLanguages", &DefaultLocalizationModule::useBuiltinLanguages);
    type.Field("languages", &DefaultLocalizationModule::languages);
    type.Field("valueColumn", &DefaultLocalizationModule::valueColumn);
    type.Field("supportExternalFiles", &DefaultLocalizationModule::supportExternalFiles);
    type.Field("externalFolder", &DefaultLocalizationModule::externalFolder);
}

void TestingLocalizationModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    // The default module then works from its own fields alone; the hidden languages, language data
    // and delimiters set on this module play no part.
    if (!Settings::UseGeneratedForLocalization && !force)
        return defaultModule->BuildServices(builder, monitor);

    // The generated language is the only one offered and also the one to start in. Its data is
    // looked up in this module's own `languageData`.
    auto chain = CreatePackagedChain({generatedLanguage}, generatedLanguageColumn, hiddenTestLanguageColumn);
    BuildLocalizer(builder, monitor, std::move(chain), *generatedLanguage);
}

void TestingLocalizationModule::Describe(TypeBuilder<TestingLocalizationModule>& type) {
    type.Base<LocalizationModule>();
    type.Field("force", &TestingLocalizationModule::force);
    type.Field("generatedLanguage", &TestingLocalizationModule::generatedLanguage).Required();
    type.Field("defaultModule", &TestingLocalizationModule::defaultModule).Required();
}

void ServiceBuilderLocalization::Describe(TypeBuilder<ServiceBuilderLocalization>& type) {
    type.Field("language", &ServiceBuilderLocalization::language);
    type.Field("delimeter", &ServiceBuilderLocalization::delimeter);
    type.Field("quote", &ServiceBuilderLocalization::quote);
}

} // namespace Tolvex::Services
