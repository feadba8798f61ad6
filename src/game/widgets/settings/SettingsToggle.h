/*
 * Ties a toggle to a boolean settings value: Show sets it, a flip marks a change, and Store reads
 * it back.
 */
#pragma once

#include "engine/ui/controls/Toggle.h"
#include "game/widgets/settings/SettingsWidget.h"

namespace Marovane::UI {

class SettingsToggle final : public SettingsWidget {
public:
    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::ToggleField; }

    static void Describe(TypeBuilder<SettingsToggle>& type) {
        type.Base<SettingsWidget>();
        type.Field("toggle", &SettingsToggle::toggle).Required();
    }

private:
    // Should this call the listener, the change it notes is cleared by UpdateValues straight after
    // Show.
    void Show(const IValueHandle& handle) override { toggle->SetIsOn(handle.BoolValue()); }
    void Store(IValueHandle& handle) const override { handle.SetBoolValue(toggle->IsOn()); }

    void StartListening() override {
        toggle->onValueChanged.Add(this, [this](bool) { NoteUserChange(); });
    }
    void StopListening() override { toggle->onValueChanged.RemoveAllOf(*this); }

    Handle<Toggle> toggle;
};

} // namespace Marovane::UI
