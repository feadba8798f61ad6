/*
 * Flips a toggle by tap, click or submit, and lets a group enforce that one of its toggles is on.
 * A change is stored first and then reported to the group, which may switch this toggle or others
 * before the caller raises its event. The group applies its rule at once on such a report and
 * again in each late update.
 */
#include "game/widgets/controls/ToggleButton.h"

#include "engine/animation/Animator.h"
#include "engine/base/ScopedValue.h"
#include "engine/base/Time.h"

namespace Marovane::UI {

void ToggleButton::SetIsOn(bool value) {
    // When the last toggle that is on is switched off in radio mode, the group turns it back on
    // inside Change and raises true. IsOn() then differs from the value, so no false follows.
    if (Change(value) && IsOn() == value)
        onValueChanged.Raise(value);
    UpdateAnimator();
}

void ToggleButton::SetIsOn(bool value, bool notify) {
    if (!notify)
        SetIsOnWithoutNotify(value);
    else if (Change(value))
        onValueChanged.Raise(value);
    UpdateAnimator();
}

bool ToggleButton::Change(bool value) {
    if (IsOn() == value)
        return false;

    // Stored before the group is told, because its rule reads IsOn().
    SetIsOnWithoutNotify(value);
    if (toggleGroup)
        toggleGroup->OnToggleChanged(*this);
    return true;
}

void ToggleButton::UpdateAnimator() const {
    if (auto* animator = animatorIsOnBool.empty() ? nullptr : Owner().GetComponent<Animator>())
        animator->SetBool(animatorIsOnBool, IsOn());
}

void ToggleButton::OnPointerDown(PointerEventData& event) {
    Toggle::OnPointerDown(event);
    if (IsInteractable())
        quickClickTime = Time::UnscaledNow();
}

void ToggleButton::OnPointerUp(PointerEventData& event) {
    Toggle::OnPointerUp(event);
    // A press at 5.0 released at 5.2 flips here, wherever the release lands. A longer press is
    // left to the ordinary click event.
    if (Time::UnscaledNow() - quickClickTime <= quickClickPeriod)
        OnPointerClick(event);
}

void ToggleButton::OnPointerClick(PointerEventData& event) {
    // A quick tap can bring a second click in the same frame, from the release and from the event
    // system, and the frame number drops it. Accepts comes first, so a refused event does not use
    // up the frame.
    if (!Accepts(event) || std::exchange(clickFrame, Time::FrameCount()) == Time::FrameCount())
        return;

    quickClickTime = -infinity;
    SetIsOn(!IsOn());
}

void ToggleButton::OnEnable() {
    Toggle::OnEnable();
    // Looked up at each enabling, so a toggle moved while disabled joins the group it is now
    // under.
    toggleGroup = Owner().GetComponentInParent<AdvancedToggleGroup>();
    if (toggleGroup)
        toggleGroup->Register(*this);
}

void ToggleButton::OnDisable() {
    if (const auto group = std::exchange(toggleGroup, nullptr))
        group->UnRegister(*this);
    Toggle::OnDisable();
}

void ToggleButton::Describe(TypeBuilder<ToggleButton>& type) {
    type.Base<Toggle>();
    type.Field("animatorIsOnBool", &ToggleButton::animatorIsOnBool);
    type.Field("quickClickPeriod", &ToggleButton::quickClickPeriod);
}

void AdvancedToggleGroup::OnToggleChanged(ToggleButton& item) {
    // The rule switches toggles through SetIsOn, which reports back here. The flag stops that
    // report from starting the rule again.
    if (!radioMode || isApplyingRule)
        return;

    const ScopedValue applying(isApplyingRule, true);
    ApplyRadioRule(item);
}

// Catches what no report covers, such as a toggle that registers already on or is set without
// notice. Toggles are tried in order of registration: if A and B are both on, A stays and B goes
// off; if none is on, A is switched on.
void AdvancedToggleGroup::OnLateUpdate() {
    // By index: a toggle's listeners may switch others off.
    for (std::size_t i = 0; radioMode && i < toggles.size(); ++i)
        ApplyRadioRule(*toggles[i]);
}

void AdvancedToggleGroup::ApplyRadioRule(ToggleButton& item) {
    if (std::ranges::none_of(toggles, [](const auto& toggle) { return toggle->IsOn(); }))
        return item.SetIsOn(true, true);

    // The item is tested on each pass because a listener may switch it off midway, and the rest
    // should then be left alone.
    for (std::size_t i = 0; item.IsOn() && i < toggles.size(); ++i) {
        if (toggles[i] != &item)
            toggles[i]->SetIsOn(false, true);
    }
}

void AdvancedToggleGroup::Describe(TypeBuilder<AdvancedToggleGroup>& type) {
    type.Field("radioMode", &AdvancedToggleGroup::radioMode);
}

} // namespace Marovane::UI
