#pragma once

#include "framework/services/ServiceBase.h"
#include "game/saving/options/SettingsApplyAction.h"
#include "game/saving/options/SettingsProviders.h"

namespace Marovane::Saving {

/// Owns the live options. The settings pages change them and preview each change with RunAppliers, then
/// either confirm with Apply or leave with Revert.
class SettingsConfigurerService final : public ServiceBase {
public:
    /// Loads at once through the main loader, but applies nothing yet.
    SettingsConfigurerService(IServiceMonitor& monitor, std::unique_ptr<ISettingsSaver> settingsSaver,
                              std::unique_ptr<ISettingsLoader> settingsMainLoader,
                              std::unique_ptr<ISettingsLoader> settingsResetLoader,
                              SettingsAppliers appliers);

    /// Each saves or loads, and only if that succeeded runs every applier.
    OperationResult<> Apply();
    OperationResult<> Revert() { return LoadAndApply(settingsMainLoader.get()); }
    OperationResult<> RevertToDefault() { return LoadAndApply(settingsResetLoader.get()); }

    void RunAppliers(const SettingsAppliers& someAppliers) const;

    PlayerOptionsCollection& Options() { return optionsCollection; }

    void LogConfiguration() const;

private:
    OperationResult<> LoadAndApply(ISettingsLoader* loader);
    OperationResult<> ApplyAfter(OperationResult<> transfer) const;

    std::unique_ptr<ISettingsSaver> settingsSaver;
    std::unique_ptr<ISettingsLoader> settingsMainLoader;
    std::unique_ptr<ISettingsLoader> settingsResetLoader;
    PlayerOptionsCollection optionsCollection;
    SettingsAppliers appliers;
};

} // namespace Marovane::Saving
