#include "game/saving/options/SettingsSavers.h"

#include "engine/os/Preferences.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/core/io/Ini.h"
#include "framework/services/settings/SettingsUtilities.h"

#include <cerrno>
#include <optional>
#include <system_error>

namespace Marovane::Saving {

namespace {

/// What the settings tell the player of a file that could not be replaced. The old file is whole in each case.
ServiceResultCode WhyNotWritten(std::error_code error) {
    using enum std::errc;

    if (error == no_space_on_device || error.value() == EDQUOT || error == file_too_large)
        return ServiceResultCode::DiskFull;
    // The new file is made beside the old one, so these come from the folder.
    if (error == permission_denied || error == read_only_file_system)
        return ServiceResultCode::AccessDenied;
    // And these from the old file, which is then renamed over.
    if (error == operation_not_permitted || error == device_or_resource_busy || error == is_a_directory ||
        error == directory_not_empty || error == text_file_busy)
        return ServiceResultCode::Blocked;
    return ServiceResultCode::IOFailure;
}

} // namespace

void PrefsMirror::Describe(TypeBuilder<PrefsMirror>& type) {
    type.Field("key", &PrefsMirror::key);
    type.Field("pref", &PrefsMirror::pref);
}

OperationResult<> CopyToPrefsStep::Save(const PlayerOptionsCollection& collection) const {
    for (const auto& [key, pref] : prefsMirrors) {
        switch (collection.GetValueType(key)) {
        case OptionType::Integer:
            Preferences::SetInt(pref, collection.GetValue(key, 0));
            break;
        case OptionType::Float:
            Preferences::SetFloat(pref, collection.GetValue(key, 0.0f));
            break;
        case OptionType::Boolean:
            Preferences::SetInt(pref, collection.GetValue(key, false) ? 1 : 0);
            break;
        case OptionType::String:
            Preferences::SetText(pref, collection.GetValue(key, OptionString()).value);
            break;
        case OptionType::None:
        case OptionType::Unknown:
            break;
        }
    }

    Preferences::Save();
    return {};
}

OperationResult<> SettingsWriter::Save(const PlayerOptionsCollection& collection) const {
    ServiceResultCode outcome = ServiceResultCode::Success;
    const OperationResult<> guarded = Guarded([&] {
        // The file is read first, so that what the player wrote in it stays: one that cannot be read is not
        // written over.
        std::optional<Ini> file;
        try {
            file.emplace(path, false);
        } catch (const std::system_error& unreadable) {
            Log::Error("{}, so the options are not written over it", unreadable.what());
            outcome = ServiceResultCode::InvalidState;
            return;
        }

        const PlayerOptionsCollection* standing = reading ? reading->Standing() : nullptr;
        for (const OptionEntry& option : collection.EnumerateValues()) {
            if (!standing || standing->TextOf(option.key) != option.value)
                file->WriteValue(option.key, option.value);
        }
        try {
            file->Save();
        } catch (const std::system_error& unwritten) {
            Log::Error("{}", unwritten.what());
            outcome = WhyNotWritten(unwritten.code());
            return;
        }

        if (reading)
            reading->Written(collection);
    });
    return guarded.IsValid() ? OperationResult<>(outcome) : guarded;
}

OperationResult<> FileSettingsSaver::Save(const PlayerOptionsCollection&) const {
    return Guarded([&] {
        Ini file(path, true);
        SettingsUtilities::WriteChangedOptionsToFile(file);
    });
}

OperationResult<> SettingsApplyStep::Save(const PlayerOptionsCollection& collection) const {
    ApplyAll(actions, collection);
    return {};
}

} // namespace Marovane::Saving
