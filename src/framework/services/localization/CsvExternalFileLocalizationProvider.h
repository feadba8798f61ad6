#pragma once

#include "engine/base/FileSystem.h"
#include "framework/services/localization/LanguageTable.h"
#include "framework/services/localization/LocalizationProviderLayer.h"

#include <map>

namespace Tolvex::Services {

/// Languages that the player has dropped into a folder, one table for each, named by its code
/// ("fr-fr.csv"). A file wins over a packaged language of the same code.
class CsvExternalFileLocalizationProvider final : public LocalizationProviderLayer {
public:
    /// Creates the folder if need be and lists it, once: a file added later is seen at the next start.
    CsvExternalFileLocalizationProvider(const Path& folder, std::unique_ptr<ILocalizationProvider> fallback,
                                        LanguageTableFormat format);

    /// The display name's id and base value are the code: the language in use may name it by a row whose id is
    /// the code, and else the code itself is shown.
    OperationResult<LanguageDetails> GetLanguageDetails(const LanguageCode& code) const override;

    /// Answers IOFailure when the file has gone or cannot be read.
    OperationResult<> LoadLanguage(const LanguageCode& code, ILocalizationMapProvider& destination) override;

    OperationResult<std::vector<LanguageCode>> GetAvailableLanguages() const override;

private:
    std::error_code FindTables(const Path& folder);

    std::map<LanguageCode, Path, LanguageCodeComparer> entries;
    LanguageTableFormat format;
};

} // namespace Tolvex::Services
