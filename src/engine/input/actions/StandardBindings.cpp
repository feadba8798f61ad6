/*
 * Supplies the composites, processors and interaction that an asset can name, and registers them.
 * Composites make one value from several buttons, processors reshape a value as it is read, and
 * the interaction turns presses over time into phases. All but the tap keep no state between
 * calls.
 */
#include "engine/input/actions/StandardBindings.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// -1, 0 or 1 from two opposed buttons.
float ReadAxis(std::span<const CompositePart> parts, std::string_view negative, std::string_view positive) {
    // Both buttons held cancel out: 1 - 1 gives 0.
    return (ReadPart(parts, positive).IsPressed() ? 1.0f : 0.0f) -
           (ReadPart(parts, negative).IsPressed() ? 1.0f : 0.0f);
}

class Vector2Composite final : public IBindingComposite {
public:
    InputValue Read(std::span<const CompositePart> parts) override {
        // Normalized so that a diagonal is no longer than a straight direction: right and up give
        // about (0.71, 0.71), not (1, 1).
        return Normalized(Vec2{ReadAxis(parts, "left", "right"), ReadAxis(parts, "down", "up")});
    }
};

class AxisComposite final : public IBindingComposite {
public:
    InputValue Read(std::span<const CompositePart> parts) override {
        return ReadAxis(parts, "negative", "positive");
    }
};

class NormalizeVector2Processor final : public IInputProcessor {
public:
    InputValue Process(const InputValue& value) override { return Normalized(value.As<Vec2>()); }
};

class ScaleVector2Processor final : public IInputProcessor {
public:
    // An axis left out keeps its factor of 1 and so passes unchanged.
    explicit ScaleVector2Processor(const BindingCall& call)
        : scale(call.Parameter("x", 1.0f), call.Parameter("y", 1.0f)) {}

    InputValue Process(const InputValue& value) override { return value.As<Vec2>() * scale; }

private:
    Vec2 scale;
};

class StickDeadzoneProcessor final : public IInputProcessor {
public:
    explicit StickDeadzoneProcessor(const BindingCall& call) {
        // The present values serve as defaults, so a parameter left out keeps that of
        // StickDeadzone.
        deadzone.min = call.Parameter("min", deadzone.min);
        deadzone.max = call.Parameter("max", deadzone.max);
    }

    InputValue Process(const InputValue& value) override { return deadzone.Apply(value.As<Vec2>()); }

private:
    StickDeadzone deadzone;
};

/// Performed by a release that follows its press within `duration`; a longer hold is canceled.
class TapInteraction final : public IInputInteraction {
public:
    explicit TapInteraction(const BindingCall& call) : duration(call.Parameter("duration", 0.2f)) {}

    // With a duration of 0.2, a press at 1.0 starts the tap and a release at 1.1 performs it.
    // Still held at 1.25, it is canceled, and the later release reports nothing because pressTime
    // is empty by then. This needs calls while the button is held, which StepInteractions makes.
    std::optional<ActionPhase> Process(const InputValue& value) override {
        const bool wasPressed = std::exchange(isPressed, value.IsPressed());
        if (isPressed && !wasPressed) {
            pressTime = Time::UnscaledNow();
            return ActionPhase::Started;
        }
        if (!pressTime)
            return std::nullopt;

        const bool isTooLate = Time::UnscaledNow() - *pressTime > duration;
        if (isPressed && !isTooLate)
            return std::nullopt;

        pressTime.reset();
        return isTooLate ? ActionPhase::Canceled : ActionPhase::Performed;
    }

    // Reports nothing itself; InputAction::Interrupt sends the cancel if one is due.
    void Reset() override {
        isPressed = false;
        pressTime.reset();
    }

private:
    float duration;
    bool isPressed = false;
    std::optional<float> pressTime;
};

} // namespace

Vec2 StickDeadzone::Apply(Vec2 stick) const {
    const float length = glm::length(stick);
    // With a min of zero or more, this also keeps a stick at rest from being divided by its zero
    // length.
    if (length <= min)
        return Vec2(0.0f);
    // Keeps the direction and rescales the length. With the defaults, 0.525 becomes (0.525 -
    // 0.125) / 0.8 = 0.5, and anything beyond 0.925 stays at 1.
    return stick / length * std::min((length - min) / (max - min), 1.0f);
}

// Assets refer to these names, so renaming one breaks the bindings that use it.
void RegisterStandardBindings(BindingRegistry& registry) {
    registry.composites.Add<Vector2Composite>("2DVector");
    registry.composites.Add<AxisComposite>("1DAxis");
    registry.processors.Add<NormalizeVector2Processor>("NormalizeVector2");
    registry.processors.Add<ScaleVector2Processor>("ScaleVector2");
    registry.processors.Add<StickDeadzoneProcessor>("StickDeadzone");
    registry.interactions.Add<TapInteraction>("Tap");
}

} // namespace Engine
