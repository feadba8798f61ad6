#pragma once

#include "engine/base/FileSystem.h"
#include "game/saving/options/OptionValue.h"
#include "game/saving/options/OptionsFileReading.h"
#include "game/saving/options/SettingsApplyAction.h"
#include "game/saving/options/SettingsProviders.h"

#include <functional>
#include <memory>

namespace Marovane::Saving {

struct PrefsMirror {
    std::string key;  ///< The option.
    std::string pref; ///< The stored preference that follows it.

    static void Describe(TypeBuilder<PrefsMirror>& type);
};

/// Copies some options into the stored preferences. A bool becomes 1 or 0; an untyped option is left out.
class CopyToPrefsStep final : public ISettingsSaver {
public:
    explicit CopyToPrefsStep(std::vector<PrefsMirror> prefsMirrors) : prefsMirrors(std::move(prefsMirrors)) {}

    OperationResult<> Save(const PlayerOptionsCollection& collection) const override;

private:
    std::vector<PrefsMirror> prefsMirrors;
};

/// Writes every option into the options file, keeping whatever else the player has put there, or, while
/// `reading` says that the file could not be read, only the options that have changed since.
/// The file is replaced whole or not at all. A failure says why: InvalidState when the file could not be read and
/// so was left alone, DiskFull, AccessDenied when the folder may not be written in, Blocked when the old file may
/// not be replaced, and IOFailure or Failure for anything else.
class SettingsWriter final : public ISettingsSaver {
public:
    explicit SettingsWriter(Path path, std::shared_ptr<OptionsFileReading> reading = nullptr)
        : path(std::move(path)), reading(std::move(reading)) {}

    bool CanPerformRequests() const override { return !path.empty(); }
    OperationResult<> Save(const PlayerOptionsCollection& collection) const override;

private:
    Path path;
    std::shared_ptr<OptionsFileReading> reading;
};

/// Writes the player options among the static settings, not the collection.
class FileSettingsSaver final : public ISettingsSaver {
public:
    explicit FileSettingsSaver(Path path) : path(std::move(path)) {}

    bool CanPerformRequests() const override { return path.is_absolute(); }
    OperationResult<> Save(const PlayerOptionsCollection& collection) const override;

private:
    Path path;
};

/// Runs appliers in the middle of a sequence of savers.
class SettingsApplyStep final : public ISettingsSaver {
public:
    explicit SettingsApplyStep(SettingsAppliers actions) : actions(std::move(actions)) {}

    OperationResult<> Save(const PlayerOptionsCollection& collection) const override;

private:
    SettingsAppliers actions;
};

/// The same for a function of one option's live value.
template<OptionData T>
class OptionApplyStep final : public ISettingsSaver {
public:
    OptionApplyStep(std::function<OptionValue<T>()> optionPtr, std::function<void(T)> onApply)
        : optionPtr(std::move(optionPtr)), onApply(std::move(onApply)) {}

    OperationResult<> Save(const PlayerOptionsCollection&) const override {
        onApply(optionPtr().Value());
        return {};
    }

private:
    std::function<OptionValue<T>()> optionPtr;
    std::function<void(T)> onApply;
};

} // namespace Marovane::Saving
