/*
 * Serves language texts from tables packaged as assets, picked by exact code from a list that is
 * fixed at construction. Lookups go through Find; HasTable adds the test that the reference has a
 * key, which LoadLanguage and GetLanguageOverrideFont make before they touch the asset. ReadTable
 * loads it and hands its text to ReadLanguageTable, which fills the destination. The second class
 * asks its own hidden instance first and passes what that cannot answer to the next provider in
 * the chain.
 */
#include "framework/services/localization/CsvTextAssetLocalizationProvider.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Tolvex::Services {

CsvTextAssetLocalizationProvider::CsvTextAssetLocalizationProvider(std::vector<EntryRef> languages,
                                                                   LanguageTableFormat format)
    : languages(std::move(languages)), format(format) {
    for (const EntryRef& language : this->languages) {
        // Find gives the first entry with a code, so an entry that gets back another's address is
        // a duplicate: in en, fr, en the third finds the first and throws. The loop needs `this->`
        // because the parameter of the same name has been moved from.
        if (Find({language.entry->code}) != &language)
            throw std::invalid_argument(
                fmt::format("The language '{}' is given twice.", language.entry->code));
    }
}

bool CsvTextAssetLocalizationProvider::HasTable(const LanguageCode& code) const {
    const EntryRef* language = Find(code);
    return language && language->assetRef.HasKey();
}

OperationResult<LanguageDetails>
CsvTextAssetLocalizationProvider::GetLanguageDetails(const LanguageCode& code) const {
    // No table is needed for this, so a listed language whose reference has no key still has a
    // name, though LoadLanguage fails for it.
    if (const EntryRef* language = Find(code))
        return LanguageDetails{code.code, language->entry->languageName};

    return OperationResult<LanguageDetails>::Fail();
}

OperationResult<> CsvTextAssetLocalizationProvider::LoadLanguage(const LanguageCode& code,
                                                                 ILocalizationMapProvider& destination) {
    Log::Info("LOAD {}", code.code);
    if (!HasTable(code))
        return OperationResult<>::Fail();

    Log::Info("{:.2f} Localizer.LoadText {}", Time::Now(), code.code);
    const double start = Time::WallSeconds();
    ReadTable(code, destination);
    Log::Info("{:.2f} Localizer.LoadText Done", Time::WallSeconds() - start);
    return OperationResult<>::Succeed();
}

Ref<Font> CsvTextAssetLocalizationProvider::GetLanguageOverrideFont(const LanguageCode& code) {
    if (!HasTable(code))
        return nullptr;

    Log::Info("{:.2f} Localizer.LoadFont  {}", Time::Now(), code.code);
    const Ref<LocalizationEntryData> data = Find(code)->assetRef.Load();
    Log::Info("{:.2f} Localizer.LoadFont Done", Time::Now());
    return data->replacementFont;
}

OperationResult<std::vector<LanguageCode>> CsvTextAssetLocalizationProvider::GetAvailableLanguages() const {
    std::vector<LanguageCode> codes;
    for (const EntryRef& language : languages)
        codes.push_back({language.entry->code});
    return codes;
}

void CsvTextAssetLocalizationProvider::ReadTable(const LanguageCode& code,
                                                 ILocalizationMapProvider& destination) const {
    // Find's result is not tested for null here, so a caller must first have had true from
    // HasTable for the same code.
    ReadLanguageTable(Find(code)->assetRef.Load()->file->Text(), format, destination);
}

const EntryRef* CsvTextAssetLocalizationProvider::Find(const LanguageCode& code) const {
    for (const EntryRef& language : languages) {
        if (language.entry->code == code.code)
            return &language;
    }
    return nullptr;
}

OperationResult<LanguageDetails>
NoOptionCsvTextAssetLocalizationProvider::GetLanguageDetails(const LanguageCode& code) const {
    const OperationResult<LanguageDetails> details = hidden.GetLanguageDetails(code);
    return details.IsValid() ? details : LocalizationProviderLayer::GetLanguageDetails(code);
}

OperationResult<>
NoOptionCsvTextAssetLocalizationProvider::LoadLanguage(const LanguageCode& code,
                                                       ILocalizationMapProvider& destination) {
    // A hidden language without a key counts as absent here, and the request goes on down the
    // chain.
    if (!hidden.HasTable(code))
        return LocalizationProviderLayer::LoadLanguage(code, destination);

    hidden.ReadTable(code, destination);
    return OperationResult<>::Succeed();
}

} // namespace Tolvex::Services
