/*
 * Carries values between the owner's fields and a control. The radio item and the swapper show the
 * owner's data and write the player's choice back, the first by polling in OnFlowUpdate and the
 * second through a callback; the group toggle only reports its state outwards. Callbacks are added
 * once, however often OnInit runs.
 */
#include "game/widgets/bindings/ControlBindings.h"

#include "game/widgets/controls/HorizontalSwapper.h"
#include "game/widgets/settings/IndexToggleHandle.h"

namespace Marovane::UI {

void RadioToggleFlowComponent::OnInit() {
    if (!toggle)
        toggle = Owner().GetComponent<SettingsToggle>();
    if (toggle)
        toggle->Activate(IndexToggleHandle::Create(GetData<SelectedIndexData>(selectedItem), GroupIndex()));
}

void RadioToggleFlowComponent::OnChanged() {
    if (toggle)
        toggle->UpdateValues(
            IndexToggleHandle::Create(GetData<SelectedIndexData>(selectedItem), GroupIndex()));
}

void RadioToggleFlowComponent::OnFlowUpdate() {
    if (!toggle || !toggle->HasUserChanges())
        return;

    auto choice = IndexToggleHandle::Create(GetData<SelectedIndexData>(selectedItem), GroupIndex());
    // Must be read before ApplyUserInput changes the handle, or a click on the selected item could
    // not be told from one on another item.
    const bool wasSelected = choice.isOn;
    toggle->ApplyUserInput(choice);

    if (wasSelected) {
        // It stays the selection, and so must go on looking like it.
        OnChanged();
    } else if (choice.isOn) {
        EmitData(selectedItem, SelectedIndexData(choice.index));
        Raise(onSelectedItemChanged, choice.index);
    }
}

void GroupToggleFlowComponent::OnInit() {
    Log::Info("Init {}", Owner().Name());
    // A second subscription would report each change twice.
    if (std::exchange(initialized, true))
        return;

    auto* toggle = Owner().GetComponent<Toggle>();
    if (!toggle) {
        Log::Warning("No Toggle connected to ToggleFlowComponent ({})", Owner().FullPath());
        return;
    }

    toggle->onValueChanged.Add(this, &GroupToggleFlowComponent::Report);
    Report(toggle->IsOn());
}

void HorizontalSwapperFlowComponent::OnInit() {
    // Subscribed before the first OnChanged, so that an index the swapper corrects there reaches
    // the owner too.
    if (!std::exchange(initialized, true))
        Owner().RequireComponent<HorizontalSwapper>().onValueChanged.Add(
            this, &HorizontalSwapperFlowComponent::WriteBack);
    OnChanged();
}

void HorizontalSwapperFlowComponent::OnChanged() {
    auto& swapper = Owner().RequireComponent<HorizontalSwapper>();

    // Read first: new options may clamp the swapper's old index and write it over the owner's new one.
    const int wanted = GetData<int>(value);
    // If the owner asks for 1 while the swapper stands at 4, three new options may clamp it to 2
    // and emit that; wanted still holds 1.
    if (const auto texts = GetData<TextOptions>(options))
        swapper.SetOptions(texts);

    swapper.SetValue(wanted);
    // Without options the owner's index is left as it is, to be applied once they arrive.
    if (swapper.HasOptions())
        WriteBack(swapper.Value());
}

} // namespace Marovane::UI
