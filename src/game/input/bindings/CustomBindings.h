#pragma once

#include "engine/input/actions/BindingRegistry.h"

namespace Marovane::InputManagement {

/// "Accelerometer": a button that is held while the y of its part "value" is below `threshold`.
class AccelerometerComposite final : public IBindingComposite {
public:
    explicit AccelerometerComposite(const BindingCall& call) : threshold(call.Parameter("threshold", 1.0f)) {}

    InputValue Read(std::span<const CompositePart> parts) override;

private:
    float threshold;
};

/// "CancelableTouch": passes on its part "primary" once that touch is `delay` seconds old, but cancels it
/// for good if its part "blocking" came down at least that long before it.
class CancelableTouchComposite final : public IBindingComposite {
public:
    explicit CancelableTouchComposite(const BindingCall& call) : delay(call.Parameter("delay", 1.0f)) {}

    InputValue Read(std::span<const CompositePart> parts) override;

private:
    float delay;
    bool isBlocked = false;
};

/// "LazyPosition": a pointer on a leash of length `radius`, in screen fractions unless `absolute`. It stays
/// put while the real one moves within that reach, which smooths a shaky hand.
class LazyPositionProcessor final : public IInputProcessor {
public:
    explicit LazyPositionProcessor(const BindingCall& call)
        : radius(call.Parameter("radius", 0.0f)), absolute(call.Parameter("absolute", 0.0f) != 0.0f) {}

    InputValue Process(const InputValue& value) override;

private:
    float radius;
    bool absolute;
    Vec2 previous{0.0f};
};

/// Cancels its action on the primary touch. It has no registered name.
class TouchCancelledInteraction final : public IInputInteraction {
public:
    std::optional<ActionPhase> Process(const InputValue& value) override;
};

void RegisterCustomBindings(BindingRegistry& registry);

} // namespace Marovane::InputManagement
