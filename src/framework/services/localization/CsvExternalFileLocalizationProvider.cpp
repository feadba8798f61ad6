#include "framework/services/localization/CsvExternalFileLocalizationProvider.h"

#include "engine/base/Log.h"
#include "framework/services/localization/LanguageNames.h"

namespace Tolvex::Services {

CsvExternalFileLocalizationProvider::CsvExternalFileLocalizationProvider(
    const Path& folder, std::unique_ptr<ILocalizationProvider> fallback, LanguageTableFormat format)
    : LocalizationProviderLayer(std::move(fallback)), format(format) {
    // The packaged languages are enough to play in, so a folder that cannot be used must not end start-up.
    if (const std::error_code error = FindTables(folder))
        Log::Error("Unable to look for localization files in '{}': {}", folder.string(), error.message());
}

std::error_code CsvExternalFileLocalizationProvider::FindTables(const Path& folder) {
    if (const std::error_code error = Files().CreateFolders(folder))
        return error;

    Log::Info("Finding localization files in folder: '{}'", folder.string());
    const auto files = Files().ListFiles(folder, "*.csv");
    if (!files)
        return files.Error();

    for (const Path& file : *files) {
        Log::Info("Detected localization file: '{}'", file.string());
        entries.emplace(LanguageCode{file.stem().string()}, file);
    }
    return {};
}

OperationResult<LanguageDetails>
CsvExternalFileLocalizationProvider::GetLanguageDetails(const LanguageCode& code) const {
    if (!entries.contains(code))
        return LocalizationProviderLayer::GetLanguageDetails(code);

    // The code is the id of the name, so that a language may name another in its own table. Where the
    // language in use does not, the name is what the table calls itself, else the language's own name,
    // else the file's.
    return LanguageDetails{code.code, LocalizedString(code.code, ReadableName(code))};
}

std::string CsvExternalFileLocalizationProvider::ReadableName(const LanguageCode& code) const {
    if (const auto table = Files().ReadText(entries.at(code))) {
        if (std::optional<std::string> own = FindInLanguageTable(*table, format, code.code))
            return *std::move(own);
    }

    if (const std::optional<std::string_view> known = OwnNameOfLanguage(code.code))
        return std::string(*known);
    return code.code;
}

OperationResult<> CsvExternalFileLocalizationProvider::LoadLanguage(const LanguageCode& code,
                                                                    ILocalizationMapProvider& destination) {
    const auto found = entries.find(code);
    if (found == entries.end())
        return LocalizationProviderLayer::LoadLanguage(code, destination);

    const Path& file = found->second;
    const auto table = Files().ReadText(file);
    if (!table) {
        Log::Error("Unable to read localization file '{}': {}", file.string(), table.Error().message());
        return ServiceResultCode::IOFailure;
    }

    ReadLanguageTable(*table, format, destination);
    return OperationResult<>::Succeed();
}

OperationResult<std::vector<LanguageCode>>
CsvExternalFileLocalizationProvider::GetAvailableLanguages() const {
    std::vector<LanguageCode> codes;
    for (const auto& [code, file] : entries)
        codes.push_back(code);

    for (const LanguageCode& code : LocalizationProviderLayer::GetAvailableLanguages().ValueOrDefault()) {
        if (!entries.contains(code))
            codes.push_back(code);
    }
    return codes;
}

} // namespace Tolvex::Services
