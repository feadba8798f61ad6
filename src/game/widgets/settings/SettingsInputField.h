#pragma once

#include "engine/ui/controls/InputField.h"
#include "game/widgets/settings/SettingsWidget.h"

namespace Marovane::UI {

class SettingsInputField final : public SettingsWidget {
public:
    /// No display mode stands for a text field, and no row picks this widget by its mode.
    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::ToggleField; }

    static void Describe(TypeBuilder<SettingsInputField>& type) {
        type.Base<SettingsWidget>();
        type.Field("inputField", &SettingsInputField::inputField).Required();
    }

private:
    void Show(const IValueHandle& handle) override {
        // Each edit comes back here, and must leave the caret where it is.
        if (inputField->Text() != handle.StringValue())
            inputField->SetText(handle.StringValue());
    }

    void Store(IValueHandle& handle) const override { handle.SetStringValue(inputField->Text()); }

    void StartListening() override {
        inputField->onValueChanged.Add(this, [this](const std::string&) { NoteUserChange(); });
    }
    void StopListening() override { inputField->onValueChanged.RemoveAllOf(*this); }

    Handle<InputField> inputField;
};

} // namespace Marovane::UI
