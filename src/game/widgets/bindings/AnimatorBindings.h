#pragma once

#include "engine/animation/Animator.h"
#include "framework/flow/FlowComponent.h"

// Bindings between a screen's data and the Animator of their object.

namespace Marovane::UI {

class AnimatorBoolFlowComponent : public FlowComponent {
public:
    static void Describe(TypeBuilder<AnimatorBoolFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("boolean", &AnimatorBoolFlowComponent::boolean);
        type.Field("animationBoolName", &AnimatorBoolFlowComponent::animationBoolName).Required();
    }

protected:
    void OnChanged() override {
        Owner().RequireComponent<Animator>().SetBool(animationBoolName, GetData<bool>(boolean));
    }

private:
    SerializedFlowField boolean;
    std::string animationBoolName;
};

/// Despite its name it sets a flag too, but does not catch up when its screen is shown again.
class AnimatorFloatFlowComponent final : public AnimatorBoolFlowComponent {
    void OnInit() override {
        if (!std::exchange(initialized, true))
            OnChanged();
    }

    bool initialized = false;
};

/// Fires an animator's trigger whenever the bound `Event<>` is raised.
class AnimatorTriggerFlowComponent final : public FlowComponent {
public:
    FlowUpdateFlags UpdateFlags() const override { return FlowUpdateFlags::Init; }

    static void Describe(TypeBuilder<AnimatorTriggerFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("trigger", &AnimatorTriggerFlowComponent::trigger);
        type.Field("animationTriggerName", &AnimatorTriggerFlowComponent::animationTriggerName).Required();
    }

private:
    void OnInit() override {
        if (trigger.IsBound() && !std::exchange(initialized, true))
            GetShared<Event<>>(trigger)->Add(this, &AnimatorTriggerFlowComponent::Fire);
    }

    void Fire() {
        if (IsActiveAndEnabled())
            Owner().RequireComponent<Animator>().SetTrigger(animationTriggerName);
    }

    SerializedFlowField trigger;
    std::string animationTriggerName;
    bool initialized = false;
};

/// Raises the bound event when a clip's event calls TriggerFlowEventSimple.
class SimpleAnimationEventFlowComponent final : public FlowComponent {
public:
    FlowUpdateFlags UpdateFlags() const override { return FlowUpdateFlags::Init; }
    void TriggerFlowEventSimple() { Raise(onEventFire); }

    static void Describe(TypeBuilder<SimpleAnimationEventFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("onEventFire", &SimpleAnimationEventFlowComponent::onEventFire);
        type.Method("TriggerFlowEventSimple", &SimpleAnimationEventFlowComponent::TriggerFlowEventSimple);
    }

private:
    SerializedFlowField onEventFire;
};

} // namespace Marovane::UI
