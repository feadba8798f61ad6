#pragma once

#include "engine/ui/RectTransform.h"
#include "game/input/hotkeys/HotkeyActions.h"

// Sticks and triggers that do what a drag on the control of their object would.

namespace Marovane::UI {

/// Pushes a UIOmniCanvasRotater.
class InvokeJoystickRotaterInputAction final : public InputManagement::JoystickAction {
public:
    static void Describe(TypeBuilder<InvokeJoystickRotaterInputAction>& type);

private:
    void OnAction(Vec2 stick) override;

    float strength = 1.0f;
    float deadzone = 0.2f;
    Curve animCurve{{{0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
};

/// Moves a scroll bar.
class InvokeJoystickScrollingInputAction final : public InputManagement::JoystickAction {
public:
    bool activeSlider = true;

    static void Describe(TypeBuilder<InvokeJoystickScrollingInputAction>& type);

private:
    void OnAction(Vec2 stick) override;

    Handle<RectTransform> referenceRect; ///< What scrolls.
    float sensitivity = 1.0f;            ///< Points a second.
};

/// Moves a slider, easing in and out.
class InvokeSizeSliderInputAction final : public InputManagement::SliderAction {
public:
    static void Describe(TypeBuilder<InvokeSizeSliderInputAction>& type);

private:
    void OnUpdate() override;

    float changeMultiplier = 0.0f; ///< Shares of the slider's range a second.
    float smoothTime = 0.06f;
    float maxSpeed = 10.0f;

    float smoothValue = 0.0f;
    float pushedVelocity = 0.0f;
    float coastingVelocity = 0.0f;
};

} // namespace Marovane::UI
