#pragma once

#include "framework/flow/FlowComponent.h"

namespace Engine {
class Animator;
}

// Bindings that put a whole number on the counter of their object.
namespace Marovane::UI {

/// Counts towards each new value, and jumps to the first one and to that of a recount.
class CountingFlowComponent : public FlowComponent {
public:
    static void Describe(TypeBuilder<CountingFlowComponent>& type);

protected:
    virtual void SetTarget(int value, bool force) = 0;

private:
    void OnInit() final;
    void OnChanged() final;

    SerializedFlowField valueField;
    SerializedFlowField recountTrigger; ///< A Trigger<int>.
    std::optional<int> lastValue;
};

class ValueCountingDisplayFlowComponent : public CountingFlowComponent {
protected:
    void SetTarget(int value, bool force) override;
};

/// Brings its panel out for as long as it counts.
class ValueCountingDisplayPaintingFlowComponent final : public ValueCountingDisplayFlowComponent {
public:
    static void Describe(TypeBuilder<ValueCountingDisplayPaintingFlowComponent>& type);

private:
    void SetTarget(int value, bool force) override;
    Routine ShowAndCount(int value);

    Handle<Animator> anim;
};

class NumberWheelDisplayFlowComponent final : public CountingFlowComponent {
    void SetTarget(int value, bool force) override;
};

} // namespace Marovane::UI
