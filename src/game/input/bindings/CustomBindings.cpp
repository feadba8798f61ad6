/*
 * Turns raw control values into what the actions receive: a tilt becomes a button, a touch is held
 * back or cancelled, and a position is steadied. The touch composite and the position processor
 * keep state between readings, so a result depends on those before it. RegisterCustomBindings puts
 * three of the classes under the names that bindings use for them.
 */
#include "game/input/bindings/CustomBindings.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/os/Window.h"

namespace Marovane::InputManagement {
namespace {

/// Of the touches bound to a part, the one that started last; among equals, the first.
TouchState ReadNewestTouch(std::span<const CompositePart> parts, std::string_view name) {
    std::optional<TouchState> newest;
    for (const CompositePart& part : parts) {
        const auto touch = part.control->ReadValue<TouchState>();
        if (EqualsIgnoringCase(part.name, name) && (!newest || touch.startTime > newest->startTime))
            newest = touch;
    }
    return newest.value_or(TouchState{});
}

} // namespace

InputValue AccelerometerComposite::Read(std::span<const CompositePart> parts) {
    return ReadPart(parts, "value").As<Vec3>().y < threshold;
}

InputValue CancelableTouchComposite::Read(std::span<const CompositePart> parts) {
    TouchState primary = ReadNewestTouch(parts, "primary");
    const TouchState blocking = ReadNewestTouch(parts, "blocking");

    // With a delay of 1, a blocking touch from second 2.0 blocks a primary one from 3.0 but not
    // one from 2.5. The flag outlasts the blocking touch and falls only when the primary one is no
    // longer in progress.
    if (blocking.IsInProgress() && primary.IsInProgress() &&
        blocking.startTime <= primary.startTime - delay) {
        Log::Info("Block");
        isBlocked = true;
    }

    if (!primary.IsInProgress()) {
        Log::Info("Unblock");
        isBlocked = false;
    } else if (isBlocked) {
        primary.phase = TouchPhase::Canceled;
    } else if (Time::UnscaledNow() - primary.startTime < delay) {
        primary.phase = TouchPhase::None;
    }

    Log::Info("Touch Change");
    return primary;
}

InputValue LazyPositionProcessor::Process(const InputValue& value) {
    const Vec2 unit = absolute ? Vec2(1.0f) : Vec2(Window::Size());
    const Vec2 position = value.As<Vec2>() / unit;

    Vec2 slack = position - previous;
    // With radius 0.1, a move from 0.5 to 0.7 has a slack of 0.2, cut to 0.1, so the result is
    // 0.6. A radius of 0 follows the pointer exactly.
    if (const float length = glm::length(slack); length > radius)
        slack *= radius / length;

    previous = position - slack;
    return previous * unit;
}

std::optional<ActionPhase> TouchCancelledInteraction::Process(const InputValue& value) {
    if (value.As<TouchState>().isPrimary)
        return ActionPhase::Canceled;
    return std::nullopt;
}

void RegisterCustomBindings(BindingRegistry& registry) {
    registry.composites.Add<AccelerometerComposite>("Accelerometer");
    registry.composites.Add<CancelableTouchComposite>("CancelableTouch");
    registry.processors.Add<LazyPositionProcessor>("LazyPosition");
}

} // namespace Marovane::InputManagement
