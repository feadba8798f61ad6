/*
 * Carries the options out to the places that follow them: the stored preferences, the options
 * file, the static settings and the appliers. Each saver is a separate step that a sequence can
 * run in turn, and a result that is not valid stops that sequence. SettingsWriter picks its
 * failure code by cause, FileSettingsSaver turns a throw into Failure, and the other two return
 * success once their work is through.
 */
#include "game/saving/options/SettingsSavers.h"

#include "engine/os/Preferences.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/core/io/Ini.h"
#include "framework/services/settings/SettingsUtilities.h"

#include <optional>
#include <system_error>

namespace Marovane::Saving {

void PrefsMirror::Describe(TypeBuilder<PrefsMirror>& type) {
    type.Field("key", &PrefsMirror::key);
    type.Field("pref", &PrefsMirror::pref);
}

OperationResult<> CopyToPrefsStep::Save(const PlayerOptionsCollection& collection) const {
    for (const auto& [key, pref] : prefsMirrors) {
        // The type of the fallback argument picks the type that is read, so it has to agree with
        // the case.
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
            // Without standing values every option is written. With them, one that stands at 5 and
            // is still 5 is skipped, and one that is now 6 is written.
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

        // Both catches return first, so Written hears only of a save that went through.
        if (reading)
            reading->Written(collection);
    });
    // The guard sees an early return as success, so the cause travels in outcome; any other throw
    // gives the guard's own Failure.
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
