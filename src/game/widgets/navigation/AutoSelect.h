#pragma once

#include "engine/ui/controls/Selectable.h"
#include "framework/flow/FlowComponent.h"

// With a gamepad some control must always be selected. These say which.

namespace Marovane::UI {

/// Controls in the order in which they should get the selection.
struct AutoSelector {
    /// Whether there are any, and all lie in one tree.
    bool CanSelect() const;

    /// The first that is active and enabled, if any.
    Selectable* GetFirstEligible() const;
    bool SelectFirstEligible() const;

    static void Describe(TypeBuilder<AutoSelector>& type);

    std::vector<Handle<Selectable>> toSelect;
};

/// Knows which control to select when the player picks up the gamepad, and selects it as the screen shows if
/// some other control has the selection.
class AutoSelectFlowComponent final : public FlowComponent {
public:
    Selectable* GetSelectableToSelect() const { return selector.GetFirstEligible(); }

    static void Describe(TypeBuilder<AutoSelectFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField onShow;
    AutoSelector selector;
    bool invert = false;
};

class AutoSelectOnPageChangeFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<AutoSelectOnPageChangeFlowComponent>& type);

private:
    void OnChanged() override { wantSelect = selector.CanSelect(); }
    void OnFlowUpdate() override;

    SerializedFlowField pageIndex;
    AutoSelector selector;

    bool wantSelect = false;
};

/// Selects one control whenever a trigger is set.
class SetSwitchDefaultSelectedInteractableFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SetSwitchDefaultSelectedInteractableFlowComponent>& type);

private:
    void OnFlowUpdate() override;

    SerializedFlowField onSetSelected;
    Handle<Selectable> defaultSelected;
};

/// Announces each control that the selection moves to, unless its canvas is disabled.
class ControllerUIInputManager final : public Component {
public:
    /// The one created last, if it still exists.
    static ControllerUIInputManager* Current();

    GameObject* LastSelected() const { return lastSelected.Get(); }
    void SetNewSelected(GameObject* object);

    Event<GameObject&> onNewObjectSelected;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<GameObject> lastSelected;
};

} // namespace Marovane::UI
