#pragma once

#include "engine/ui/controls/Toggle.h"

namespace Marovane::UI {

class AdvancedToggleGroup;

/// A toggle that flips on the release of a quick tap, and answers to the nearest group above it.
class ToggleButton final : public Toggle {
public:
    /// Raises nothing itself when the group turns the change back.
    void SetIsOn(bool value) override;
    void SetIsOn(bool value, bool notify);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData&) override { SetIsOn(!IsOn()); }

    static void Describe(TypeBuilder<ToggleButton>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Stores the state and tells the group. False when it had that state already.
    bool Change(bool value);
    void UpdateAnimator() const;

    std::string animatorIsOnBool;
    float quickClickPeriod = 0.25f; ///< In real seconds.

    Handle<AdvancedToggleGroup> toggleGroup;
    float quickClickTime = -infinity;
    int clickFrame = -1;
};

/// In radio mode, keeps exactly one of the toggle buttons below it on.
class AdvancedToggleGroup final : public Component {
public:
    void Register(ToggleButton& item) { toggles.emplace_back(&item); }
    void UnRegister(ToggleButton& item) { std::erase(toggles, &item); }
    void OnToggleChanged(ToggleButton& item);

    static void Describe(TypeBuilder<AdvancedToggleGroup>& type);

private:
    void OnLateUpdate() override;
    void ApplyRadioRule(ToggleButton& item);

    bool radioMode = false;

    std::vector<Handle<ToggleButton>> toggles;
    bool isApplyingRule = false;
};

} // namespace Marovane::UI
