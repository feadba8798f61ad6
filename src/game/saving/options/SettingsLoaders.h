#pragma once

#include "engine/base/FileSystem.h"
#include "engine/scene/assets/TextAsset.h"
#include "game/saving/options/OptionsFileReading.h"
#include "game/saving/options/SettingsProviders.h"

#include <map>
#include <memory>

namespace Marovane::Saving {

/// The unnamed section of a packaged INI text.
class TextAssetSettingsLoader final : public ISettingsLoader {
public:
    explicit TextAssetSettingsLoader(Ref<TextAsset> asset) : asset(std::move(asset)) {}

    bool CanPerformRequests() const override { return asset != nullptr; }
    OperationResult<> Load(PlayerOptionsCollection& collection) const override;

private:
    Ref<TextAsset> asset;
};

/// The unnamed section of an INI file, which need not exist. One that cannot be read is reported and, like a
/// missing one, gives nothing: no failure, which would cost the player the defaults and the loaders after it.
/// The player is to be told of it, and `reading`, where there is one, learns what stood instead.
class FileSettingsLoader final : public ISettingsLoader {
public:
    explicit FileSettingsLoader(Path path, std::shared_ptr<OptionsFileReading> reading = nullptr)
        : path(std::move(path)), reading(std::move(reading)) {}

    bool CanPerformRequests() const override { return path.is_absolute(); }
    OperationResult<> Load(PlayerOptionsCollection& collection) const override;

private:
    Path path;
    std::shared_ptr<OptionsFileReading> reading;
};

/// Fills the static settings, not the options, from an INI file that need not exist.
/// A bad value is reported and is no failure: it must not cost the player their options.
class FileDebugSettingsLoader final : public ISettingsLoader {
public:
    explicit FileDebugSettingsLoader(Path path) : path(std::move(path)) {}

    bool CanPerformRequests() const override { return path.is_absolute(); }
    OperationResult<> Load(PlayerOptionsCollection& collection) const override;

private:
    Path path;
};

/// Fills the static settings, not the options, from the command line.
class CommandLineSettingsLoader final : public ISettingsLoader {
public:
    OperationResult<> Load(PlayerOptionsCollection& collection) const override;
};

/// The largest resolution that the display lists or, if it lists fewer than three, its present one.
class SelectBestResolutionSettingsLoader final : public ISettingsLoader {
public:
    SelectBestResolutionSettingsLoader(std::string widthKey, std::string heightKey,
                                       std::string refreshRateKey)
        : widthKey(std::move(widthKey)),
          heightKey(std::move(heightKey)),
          refreshRateKey(std::move(refreshRateKey)) {}

    OperationResult<> Load(PlayerOptionsCollection& collection) const override;

private:
    std::string widthKey;
    std::string heightKey;
    std::string refreshRateKey;
};

/// The language of the player's desktop, if the game speaks it.
class UseDefaultLanguageLoader final : public ISettingsLoader {
public:
    /// From system languages to the language codes of the game. "fr" serves "fr-ca" too.
    using Mapping = std::map<std::string, std::string>;

    UseDefaultLanguageLoader(bool enabled, std::string languageOptionKey, Mapping mapping)
        : enabled(enabled), languageOptionKey(std::move(languageOptionKey)), mapping(std::move(mapping)) {}

    OperationResult<> Load(PlayerOptionsCollection& collection) const override;

private:
    bool enabled;
    std::string languageOptionKey;
    Mapping mapping;
};

} // namespace Marovane::Saving
