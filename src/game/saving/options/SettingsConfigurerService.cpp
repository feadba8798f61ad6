/*
 * Moves the options between the live collection and the saver or a loader, and lets the appliers
 * carry them into the game. Apply, Revert and RevertToDefault share one path: a check that may
 * refuse, the transfer, then ApplyAfter, which passes the transfer's result on to the caller.
 */
#include "game/saving/options/SettingsConfigurerService.h"

#include "framework/services/settings/SettingsUtilities.h"

#include <fmt/format.h>

namespace Marovane::Saving {

// The parameters hide members of the same name and have been moved from, so the body needs
// `this->` to reach the loader. Without a main loader the collection keeps its initial values.
SettingsConfigurerService::SettingsConfigurerService(IServiceMonitor& monitor,
                                                     std::unique_ptr<ISettingsSaver> settingsSaver,
                                                     std::unique_ptr<ISettingsLoader> settingsMainLoader,
                                                     std::unique_ptr<ISettingsLoader> settingsResetLoader,
                                                     SettingsAppliers appliers)
    : ServiceBase(monitor, "SettingsConfigurerService"),
      settingsSaver(std::move(settingsSaver)),
      settingsMainLoader(std::move(settingsMainLoader)),
      settingsResetLoader(std::move(settingsResetLoader)),
      appliers(std::move(appliers)) {
    // Modules that are built later read options and static settings. Revert tries again after a failure.
    if (this->settingsMainLoader)
        this->settingsMainLoader->Load(optionsCollection);
}

OperationResult<> SettingsConfigurerService::Apply() {
    if (OperationResult<> refusal; !DoBasicChecks(settingsSaver.get(), refusal))
        return refusal;

    return ApplyAfter(settingsSaver->Save(optionsCollection));
}

OperationResult<> SettingsConfigurerService::LoadAndApply(ISettingsLoader* loader) {
    if (OperationResult<> refusal; !DoBasicChecks(loader, refusal))
        return refusal;

    // Nothing is cleared first: a key that the loader does not set keeps its live value, even an
    // unsaved one.
    return ApplyAfter(loader->Load(optionsCollection));
}

OperationResult<> SettingsConfigurerService::ApplyAfter(OperationResult<> transfer) const {
    if (transfer.IsValid()) {
        RunAppliers(appliers);
        LogConfiguration();
    }
    return transfer;
}

// Works on the live collection, so a preview shows values that have not been saved.
void SettingsConfigurerService::RunAppliers(const SettingsAppliers& someAppliers) const {
    ApplyAll(someAppliers, optionsCollection);
}

void SettingsConfigurerService::LogConfiguration() const {
    std::string text = "Configuration\nSettings\n" + SettingsUtilities::GetValues();
    // Makes sure that "Options" starts on a line of its own, however the settings text ends.
    if (!text.ends_with('\n'))
        text += '\n';

    text += "Options";
    for (const OptionEntry& option : optionsCollection.EnumerateValues())
        text += fmt::format("\n{} = {}", option.key, option.value);
    LogInfo(text);
}

} // namespace Marovane::Saving
