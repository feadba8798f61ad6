#include "framework/services/localization/CsvExternalFileLocalizationProvider.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Tolvex::Services {
namespace {

/// A table saved by an editor in another encoding reads with its accented letters as U+FFFD, which the player
/// would otherwise meet on every screen with no word of why.
void WarnOfUnreadableLetters(const Path& file, std::string_view table) {
    const std::size_t unreadable = table.find("\uFFFD");
    if (unreadable == std::string_view::npos)
        return;

    const auto line =
        std::count(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(unreadable), '\n') + 1;
    Log::Warning(
        "'{}' is not UTF-8 text from line {} on, and shows what it cannot read as '\uFFFD'. Saved as "
        "UTF-8, it reads whole.",
        file.string(), line);
}

} // namespace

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

    // The code is the id of the name too, so that a table may name its language, or another, in its own words;
    // where the language in use does not, the code itself is shown.
    return LanguageDetails{code.code, LocalizedString(code.code, code.code)};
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

    WarnOfUnreadableLetters(file, *table);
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
