/*
 * Decides whether a counter jumps or counts to a number, and hands that to a display through the
 * virtual SetTarget, where force means jump. The base class compares each value with lastValue, so
 * repeated notifications of one number start nothing. The subclasses choose the display, and one
 * brings out a panel before it counts.
 */
#include "game/widgets/bindings/CountingBindings.h"

#include "engine/animation/Animator.h"
#include "game/widgets/displays/NumberWheelParser.h"
#include "game/widgets/displays/ValueCountingDisplay.h"

namespace Marovane::UI {

void CountingFlowComponent::Describe(TypeBuilder<CountingFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("valueField", &CountingFlowComponent::valueField);
    type.Field("recountTrigger", &CountingFlowComponent::recountTrigger);
}

void CountingFlowComponent::OnInit() {
    // Only the first init jumps here. Later ones keep lastValue, so 100 before hiding and 150
    // after is counted up.
    if (!lastValue) {
        lastValue = GetData<int>(valueField);
        SetTarget(*lastValue, true);
    }

    // Catches up with whatever changed while the screen was hidden.
    OnChanged();
}

void CountingFlowComponent::OnChanged() {
    // Handled before the field is compared, so that the count starts from the trigger's value:
    // with 0 there and 80 in the field, the counter jumps to 0 and climbs to 80, even if it
    // already showed 80.
    if (const auto* recount = GetShared<Trigger<int>>(recountTrigger); recount && recount->IsSet()) {
        lastValue = recount->Last();
        SetTarget(*lastValue, true);
    }

    const int value = GetData<int>(valueField);
    if (std::exchange(lastValue, value) != value)
        SetTarget(value, false);
}

void ValueCountingDisplayFlowComponent::SetTarget(int value, bool force) {
    Owner().RequireComponent<ValueCountingDisplay>().SetTarget(value, force);
}

void ValueCountingDisplayPaintingFlowComponent::Describe(
    TypeBuilder<ValueCountingDisplayPaintingFlowComponent>& type) {
    type.Base<CountingFlowComponent>();
    type.Field("anim", &ValueCountingDisplayPaintingFlowComponent::anim).Required();
}

void ValueCountingDisplayPaintingFlowComponent::SetTarget(int value, bool force) {
    if (force)
        ValueCountingDisplayFlowComponent::SetTarget(value, true);
    else
        StartCoroutine(ShowAndCount(value));
}

// The flag goes up after 0.4 s, the count starts at 1.4 s and the flag falls at 3.4 s.
Routine ValueCountingDisplayPaintingFlowComponent::ShowAndCount(int value) {
    co_await WaitSeconds{0.4f};
    anim->SetBool("isShowing", true);

    co_await WaitSeconds{1.0f};
    ValueCountingDisplayFlowComponent::SetTarget(value, false);

    co_await WaitSeconds{2.0f};
    anim->SetBool("isShowing", false);
}

void NumberWheelDisplayFlowComponent::SetTarget(int value, bool force) {
    Owner().RequireComponent<NumberWheelParser>().SetTarget(value, force);
}

} // namespace Marovane::UI
