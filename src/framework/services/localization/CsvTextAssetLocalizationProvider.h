#pragma once

#include "framework/services/localization/LanguageTable.h"
#include "framework/services/localization/LocalizationEntry.h"
#include "framework/services/localization/LocalizationProviderLayer.h"

namespace Tolvex::Services {

/// The languages that are packaged with the game: the end of every provider chain.
class CsvTextAssetLocalizationProvider final : public ILocalizationProvider {
public:
    /// Throws std::invalid_argument when two of the languages have one code.
    CsvTextAssetLocalizationProvider(std::vector<EntryRef> languages, LanguageTableFormat format);

    bool HasTable(const LanguageCode& code) const;

    OperationResult<LanguageDetails> GetLanguageDetails(const LanguageCode& code) const override;
    OperationResult<> LoadLanguage(const LanguageCode& code, ILocalizationMapProvider& destination) override;
    Ref<Font> GetLanguageOverrideFont(const LanguageCode& code) override;
    OperationResult<std::vector<LanguageCode>> GetAvailableLanguages() const override;

    /// LoadLanguage without its timings in the log, for a code that HasTable.
    void ReadTable(const LanguageCode& code, ILocalizationMapProvider& destination) const;

private:
    const EntryRef* Find(const LanguageCode& code) const;

    std::vector<EntryRef> languages;
    LanguageTableFormat format;
};

/// Packaged languages that can be switched to by code but are never offered, and bring no font.
class NoOptionCsvTextAssetLocalizationProvider final : public LocalizationProviderLayer {
public:
    NoOptionCsvTextAssetLocalizationProvider(std::unique_ptr<ILocalizationProvider> fallback,
                                             std::vector<EntryRef> languages, LanguageTableFormat format)
        : LocalizationProviderLayer(std::move(fallback)), hidden(std::move(languages), format) {}

    OperationResult<LanguageDetails> GetLanguageDetails(const LanguageCode& code) const override;
    OperationResult<> LoadLanguage(const LanguageCode& code, ILocalizationMapProvider& destination) override;

private:
    CsvTextAssetLocalizationProvider hidden;
};

} // namespace Tolvex::Services
