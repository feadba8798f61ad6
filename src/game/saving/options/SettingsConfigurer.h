#pragma once

#include "framework/services/StaticServiceAccessor.h"
#include "game/saving/options/SettingsConfigurerService.h"

namespace Marovane::Saving {

/// The facade of SettingsConfigurerService. Without one, reads answer their default and writes are dropped.
struct SettingsConfigurer : StaticServiceAccessor<SettingsConfigurerService> {
    static OperationResult<> Apply() { return Forward(&SettingsConfigurerService::Apply); }
    static OperationResult<> Revert() { return Forward(&SettingsConfigurerService::Revert); }

    /// Once any load has succeeded, this too goes back to the values last saved.
    static OperationResult<> RevertToDefault() {
        return Forward(&SettingsConfigurerService::RevertToDefault);
    }

    static void RunAppliers(const SettingsAppliers& appliers) {
        Forward(&SettingsConfigurerService::RunAppliers, appliers);
    }

    template<OptionData T>
    static T GetValue(std::string_view key, T defaultValue) {
        return IsAvailable() ? Service()->Options().GetValue(key, defaultValue) : defaultValue;
    }

    template<OptionData T>
    static void SetValue(std::string_view key, const T& value) {
        if (IsAvailable())
            Service()->Options().SetValue(key, value);
    }
};

} // namespace Marovane::Saving
