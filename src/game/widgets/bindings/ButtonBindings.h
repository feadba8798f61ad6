#pragma once

#include "engine/ui/controls/InputField.h"
#include "framework/flow/FlowComponent.h"

namespace Marovane::UI {

/// Passes the clicks of its object's button to an Event or an EventQueue of the screen.
class ButtonFlowComponent : public FlowComponent {
public:
    FlowUpdateFlags UpdateFlags() const override { return FlowUpdateFlags::Init; }

    static void Describe(TypeBuilder<ButtonFlowComponent>& type);

protected:
    virtual void OnClick();

private:
    void OnInit() override;

    SerializedFlowField onClick;
    float restSeconds = 0.0f; ///< Clicks this soon after another are dropped, so that a double tap buys once.

    float lastClickTime = -infinity;
    bool initialized = false;
};

/// The same binding, for a template that passes it on to those made from it: each screen names its own event,
/// and the template's part keeps its own kind.
class InheritedButtonFlowComponent final : public ButtonFlowComponent {
public:
    static void Describe(TypeBuilder<InheritedButtonFlowComponent>& type) {
        type.Base<ButtonFlowComponent>();
    }
};

/// Also fills a text field with random letters and digits.
class ButtonInputFieldRandomValueComponent final : public ButtonFlowComponent {
public:
    static void Describe(TypeBuilder<ButtonInputFieldRandomValueComponent>& type);

private:
    void OnClick() override;

    Handle<InputField> inputField;
};

} // namespace Marovane::UI
