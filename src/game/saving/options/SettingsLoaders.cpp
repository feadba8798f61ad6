#include "game/saving/options/SettingsLoaders.h"

#include "engine/base/Log.h"
#include "engine/os/Application.h"
#include "engine/os/Display.h"
#include "framework/core/io/Ini.h"
#include "framework/services/settings/SettingsUtilities.h"

#include <optional>
#include <system_error>

namespace Marovane::Saving {
namespace {

constexpr std::size_t FewestResolutionsToChooseFrom = 3;

/// Copies the texts of the unnamed section. Those of the player's own file are checked on the way: a value that
/// does not read as its option's type reads as zero, and so is named once here.
void CopyUnnamedSection(const Ini& ini, PlayerOptionsCollection& collection,
                        const Path* playersFile = nullptr) {
    for (const std::string& key : ini.GetKeys("")) {
        const bool isComment = key.starts_with(';');
        if (isComment || key.empty())
            continue;

        const std::string text = ini.GetStringValue(key);
        collection.SetValue(key, text);

        const OptionType type = collection.GetValueType(key);
        if (playersFile && !text.empty() && !IsReadableAs(type, text))
            Log::Warning("{}: {} cannot be read from '{}', so it is taken as {}", playersFile->string(), key,
                         text, type == OptionType::Boolean ? "False" : "0");
    }
}

} // namespace

OperationResult<> TextAssetSettingsLoader::Load(PlayerOptionsCollection& collection) const {
    if (!asset) {
        Log::Error("The packaged default options are missing");
        return ServiceResultCode::Failure;
    }

    return Guarded([&] { CopyUnnamedSection(Ini::FromText(asset->Text(), asset->Name()), collection); });
}

OperationResult<> FileSettingsLoader::Load(PlayerOptionsCollection& collection) const {
    return Guarded([&] {
        std::optional<Ini> file;
        try {
            file.emplace(path, false);
        } catch (const std::system_error& unreadable) {
            // Like a missing file, so that the defaults stand and the loaders after this one still run. The
            // writer reads the file before it writes, so what the player wrote there stays until it can be read,
            // and then gains only what the player changes.
            Log::Error("{}, so the default options stand and the file is left as it is", unreadable.what());
            OptionsFileReading::MarkToBeTold(true);
            if (reading)
                reading->FoundUnreadable(collection);
            return;
        }
        OptionsFileReading::MarkToBeTold(false);
        if (reading)
            reading->Read();
        CopyUnnamedSection(*file, collection, &path);
    });
}

OperationResult<> FileDebugSettingsLoader::Load(PlayerOptionsCollection&) const {
    return Guarded([&] {
        try {
            SettingsUtilities::LoadSettingsFromIni(Ini(path, false));
        } catch (const std::invalid_argument& badValue) {
            Log::Warning("{}", badValue.what());
        }
    });
}

OperationResult<> CommandLineSettingsLoader::Load(PlayerOptionsCollection&) const {
    SettingsUtilities::LoadSettingsFromCommandLine();
    return {};
}

OperationResult<> SelectBestResolutionSettingsLoader::Load(PlayerOptionsCollection& collection) const {
    const std::vector<DisplayMode> supported = Display::Modes();
    const DisplayMode best =
        supported.size() >= FewestResolutionsToChooseFrom ? supported.back() : Display::CurrentMode();

    collection.SetValue(widthKey, best.width);
    collection.SetValue(heightKey, best.height);
    collection.SetValue(refreshRateKey, best.refreshRate);
    return {};
}

OperationResult<> UseDefaultLanguageLoader::Load(PlayerOptionsCollection& collection) const {
    const std::string language = Application::SystemLanguage();
    auto found = mapping.find(language);
    if (found == mapping.end())
        found = mapping.find(language.substr(0, language.find('-')));

    if (enabled && found != mapping.end()) {
        Log::Info("Default Lang: {} => {}", language, found->second);
        collection.SetValue(languageOptionKey, found->second);
    }
    return {};
}

} // namespace Marovane::Saving
