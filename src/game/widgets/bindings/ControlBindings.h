#pragma once

#include "framework/flow/FlowComponent.h"
#include "game/screens/records/ControlData.h"
#include "game/widgets/settings/SettingsInputField.h"
#include "game/widgets/settings/SettingsSlider.h"
#include "game/widgets/settings/SettingsToggle.h"

// Bindings that show a record on a control, and write back what the player does with it.

namespace Marovane::UI {

/// Joins a record to the settings widget of its object. Without that widget it does nothing.
template<class Record, class Widget>
class RecordBridge : public FlowComponent {
protected:
    SerializedFlowField record;

private:
    void OnInit() override {
        widget = Owner().template GetComponent<Widget>();
        if (widget)
            widget->Activate(GetData<Record>(record));
    }

    void OnChanged() override {
        // The player's newer edit wins over the echo of the one before it.
        if (widget && !widget->HasUserChanges())
            widget->UpdateValues(GetData<Record>(record));
    }

    void OnFlowUpdate() override {
        if (!widget || !widget->HasUserChanges())
            return;

        auto edited = GetData<Record>(record);
        widget->ApplyUserInput(edited);
        EmitData(record, std::move(edited));
    }

    Handle<Widget> widget;
};

class ToggleFlowComponent final : public RecordBridge<ToggleData, SettingsToggle> {
public:
    static void Describe(TypeBuilder<ToggleFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("toggleData", &ToggleFlowComponent::record);
    }
};

class SliderFlowComponent final : public RecordBridge<SliderData, SettingsSlider> {
public:
    static void Describe(TypeBuilder<SliderFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("sliderData", &SliderFlowComponent::record);
    }
};

class InputFieldFlowComponent final : public RecordBridge<InputFieldData, SettingsInputField> {
public:
    static void Describe(TypeBuilder<InputFieldFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("inputValue", &InputFieldFlowComponent::record);
    }
};

/// One item of a list that has one SelectedIndexData. Turning the selected item off selects nothing else.
class RadioToggleFlowComponent : public FlowComponent {
public:
    static void Describe(TypeBuilder<RadioToggleFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("selectedItem", &RadioToggleFlowComponent::selectedItem);
        type.Field("onSelectedItemChanged", &RadioToggleFlowComponent::onSelectedItemChanged);
        type.Field("toggle", &RadioToggleFlowComponent::toggle);
    }

protected:
    void OnInit() override;
    void OnChanged() override;

    bool IsSelected() const { return GetData<SelectedIndexData>(selectedItem).index == GroupIndex(); }

private:
    void OnFlowUpdate() override;

    SerializedFlowField selectedItem;
    SerializedFlowField onSelectedItemChanged;
    Handle<SettingsToggle> toggle; ///< Its object's unless given.
};

/// Tells the owner its index and the state of its object's toggle: at the start, and on each change.
class GroupToggleFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<GroupToggleFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("onValueChanged", &GroupToggleFlowComponent::onValueChanged);
    }

private:
    void OnInit() override;
    void OnChanged() override { Log::Info("Change {}", Owner().Name()); }
    void Report(bool isOn) { Raise(onValueChanged, GroupIndex(), isOn); }

    SerializedFlowField onValueChanged;
    bool initialized = false;
};

/// Joins a TextOptions and an index to the HorizontalSwapper of its object.
class HorizontalSwapperFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<HorizontalSwapperFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("options", &HorizontalSwapperFlowComponent::options);
        type.Field("value", &HorizontalSwapperFlowComponent::value);
    }

private:
    void OnInit() override;
    void OnChanged() override;
    void WriteBack(int index) { EmitData(value, index); }

    SerializedFlowField options;
    SerializedFlowField value;
    bool initialized = false;
};

} // namespace Marovane::UI
