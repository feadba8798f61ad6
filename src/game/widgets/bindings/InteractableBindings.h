#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "framework/flow/FlowComponent.h"

// Bindings that enable and disable controls.

namespace Marovane::UI {

/// For the control of its object, if there is one.
class SetInteractableFlowComponent : public FlowComponent {
public:
    static void Describe(TypeBuilder<SetInteractableFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("isInteractable", &SetInteractableFlowComponent::isInteractable);
        type.Field("invert", &SetInteractableFlowComponent::invert);
    }

protected:
    SerializedFlowField isInteractable;

private:
    virtual bool Flag() const { return GetData<bool>(isInteractable); }

    void OnChanged() override {
        if (auto* control = Owner().GetComponent<Selectable>())
            control->SetInteractable(Flag() != invert);
    }

    bool invert = false;
};

class SetInteractableAsyncFlowComponent final : public SetInteractableFlowComponent {
    bool Flag() const override { return GetData<DataFetchRequest<bool>>(isInteractable).BestData(); }
};

/// The buttons and text fields of a popup work only while it shows, and the button that opens it only while
/// it does not.
class PopupViewFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<PopupViewFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("isShowing", &PopupViewFlowComponent::isShowing);
        type.Field("initButton", &PopupViewFlowComponent::initButton);
    }

private:
    void OnChanged() override {
        const bool shows = GetData<bool>(isShowing);
        const std::vector<Button*> buttons = Owner().GetComponentsInChildren<Button>();

        for (Button* button : buttons)
            button->SetInteractable(shows);
        for (InputField* field : Owner().GetComponentsInChildren<InputField>())
            field->SetInteractable(shows);
        if (initButton && !buttons.empty())
            initButton->SetInteractable(!shows);
    }

    SerializedFlowField isShowing;
    Handle<Button> initButton;
};

} // namespace Marovane::UI
