/*
 * Builds the screen's row for each kind of option and writes an edited row back. The page calls
 * ToUIValue on entry and keeps each handle; when a row's handle later differs from the kept one,
 * the new handle goes to OverwriteWithUIValue.
 */
#include "game/venue/settings/SettingsOptions.h"

namespace Marovane::VenueFlow {

using namespace UI;

SettingsData HeaderSettingsOption::ToUIValue() const {
    return {title, HeaderMode(ModularValueHandle()).Apply()};
}

SettingsData InputSliderSettingsOption::ToUIValue() const {
    // A hand-edited "nan" would never equal itself, and so count as a change in every frame.
    const float value = std::isnan(option.Value()) ? 0.0f : option.Value();
    return {title,
            SliderMode(ModularValueHandle()).SetMinMax(0.0f, 1.0f).SetValue(value).SetFormat(format).Apply()};
}

void InputSliderSettingsOption::OverwriteWithUIValue(const ModularValueHandle& handle) {
    option.Set(handle.floatValue);
    // The option is set first, so that an applier that reads it finds the new value.
    Saving::SettingsConfigurer::RunAppliers({applier});
}

SettingsData InputToggleSettingsOption::ToUIValue() const {
    return {title, ToggleMode(ModularValueHandle()).SetValue(option).Apply()};
}

SettingsData InputSwapperSettingsOption::ToUIValue() const {
    SwapperMode swapper{ModularValueHandle()};
    swapper.SetOptions(TextOptions(choices.GenerateOptions()))
        .SetSelectedIndex(choices.CalculateCurrentIndex());
    return {choices.Title(), swapper.Apply()};
}

SettingsData InputButtonSettingsOption::ToUIValue() const {
    return {title, ButtonMode(ModularValueHandle()).SetValue(clickCounter).SetName(caption).Apply()};
}

void InputButtonSettingsOption::OverwriteWithUIValue(const ModularValueHandle& handle) {
    // A click arrives as a changed count: going from 0 to 1 runs onClick once. The exchange stores
    // the new count, so the same count again does nothing.
    if (std::exchange(clickCounter, handle.intValue) != handle.intValue)
        onClick();
}

} // namespace Marovane::VenueFlow
