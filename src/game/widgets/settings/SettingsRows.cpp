/*
 * Shows a settings row in the widget that suits its display mode and sends the player's edits back
 * into the flow. OnChanged brings data in: it updates the active widget, or swaps it for another
 * when the mode no longer fits. OnFlowUpdate takes edits out, once the widget reports a change.
 * The swapper and the button supply the showing and listening that the SettingsWidget base calls
 * for.
 */
#include "game/widgets/settings/SettingsRows.h"

#include "framework/core/labels/TMPExts.h"
#include "framework/services/localization/Localizer.h"
#include "game/screens/records/SettingsData.h"

namespace Marovane::UI {

void SettingsSwapper::Show(const IValueHandle& handle) {
    swapper->SetOptions(handle.Options());
    swapper->SetValue(handle.IntValue());
}

void SettingsSwapper::StartListening() {
    swapper->onValueChanged.Add(this, [this](int) { NoteUserChange(); });
}

void SettingsSwapper::Describe(TypeBuilder<SettingsSwapper>& type) {
    type.Base<SettingsWidget>();
    type.Field("swapper", &SettingsSwapper::swapper).Required();
}

void SettingsButton::Show(const IValueHandle& handle) {
    counter = handle.IntValue();
    // Without options the caption stays as it was.
    if (!handle.Options().empty())
        buttonName = handle.Options()[0];
    ShowCaption();
}

// Also runs when the language changes, for which `buttonName` is kept rather than its finished
// text.
void SettingsButton::ShowCaption() const {
    if (buttonText && buttonName)
        TMPExts::SetTextResize(*buttonText, buttonName->Value());
}

void SettingsButton::StartListening() {
    Localizer::RegisterLanguageChangeCallback(*this);
    button->onClick.Add(this, [this] {
        // Counts on from the number last shown: after 4, one click stores 5. At the top of the
        // range it wraps instead of overflowing.
        counter = WrappingAdd(counter, 1);
        NoteUserChange();
    });
}

void SettingsButton::StopListening() {
    Localizer::DeregisterLanguageChangeCallback(*this);
    button->onClick.RemoveAllOf(*this);
}

void SettingsButton::Describe(TypeBuilder<SettingsButton>& type) {
    type.Base<SettingsWidget>();
    type.Field("button", &SettingsButton::button).Required();
    type.Field("buttonText", &SettingsButton::buttonText);
}

void SettingsItemFlowComponent::OnInit() {
    // Switches all five off, whatever state they start in; with no active module, OnChanged then
    // takes the full path through Activate.
    for (const auto& module : Modules())
        module->Deactivate();
    activeModule = nullptr;
    OnChanged();
}

void SettingsItemFlowComponent::OnChanged() {
    const auto row = GetData<SettingsData>(data);
    const auto suits = [&](const Handle<SettingsWidget>& module) {
        return module && row.handle.IsInDisplayMode(module->DisplayMode());
    };

    if (suits(activeModule)) {
        activeModule->SetTitle(row.title.Value());

        // The player's newer edit wins over the echo of the one before it.
        if (!activeModule->HasUserChanges())
            activeModule->UpdateValues(row.handle);
        return;
    }

    // The old widget stops listening before another is chosen. If none suits, the row stays
    // without one and OnFlowUpdate does nothing.
    if (const auto former = std::exchange(activeModule, nullptr))
        former->Deactivate();

    const auto modules = Modules();
    if (const auto found = std::ranges::find_if(modules, suits); found != modules.end()) {
        activeModule = *found;
        activeModule->SetTitle(row.title.Value());
        activeModule->Activate(row.handle);
    }
}

void SettingsItemFlowComponent::OnFlowUpdate() {
    if (!activeModule || !activeModule->HasUserChanges())
        return;

    // Edits are gathered until this update: three slides in between emit one row, with the last
    // value. ApplyUserInput clears the change flag before the row is emitted, so its echo in
    // OnChanged may refresh the widget again.
    auto row = GetData<SettingsData>(data);
    activeModule->ApplyUserInput(row.handle);
    EmitData(data, std::move(row));
}

void SettingsItemFlowComponent::Describe(TypeBuilder<SettingsItemFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("data", &SettingsItemFlowComponent::data);
    type.Field("header", &SettingsItemFlowComponent::header).Required();
    type.Field("slider", &SettingsItemFlowComponent::slider).Required();
    type.Field("toggle", &SettingsItemFlowComponent::toggle).Required();
    type.Field("swapper", &SettingsItemFlowComponent::swapper).Required();
    type.Field("button", &SettingsItemFlowComponent::button).Required();
}

} // namespace Marovane::UI
