#include "game/saving/options/SettingsSavers.h"

#include "engine/os/Preferences.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/core/io/Ini.h"
#include "framework/services/settings/SettingsUtilities.h"

namespace Marovane::Saving {

namespace {

std::optional<std::string_view> TextOf(const PlayerOptionsCollection& collection, std::string_view key) {
    for (const OptionEntry& option : collection.EnumerateValues()) {
        if (option.key == key)
            return option.value;
    }
    return std::nullopt;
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
    return Guarded([&] {
        Ini file(path, false);
        const PlayerOptionsCollection* standing = reading ? reading->Standing() : nullptr;
        for (const OptionEntry& option : collection.EnumerateValues()) {
            if (!standing || TextOf(*standing, option.key) != option.value)
                file.WriteValue(option.key, option.value);
        }
        file.Save();

        if (reading)
            reading->Written(collection);
    });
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
