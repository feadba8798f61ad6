#pragma once

#include "engine/scene/GameObject.h"
#include "game/input/hotkeys/HotkeySubscription.h"

namespace Marovane::InputManagement {

/// A component that hears one hotkey, as a value of type T, exactly while it is enabled.
/// A subclass that overrides OnEnable or OnDisable must call this class's from its own.
template<class T>
class HotkeyAction : public Component, public HotkeySubscription {
public:
    static void Describe(TypeBuilder<HotkeyAction>& type) { type.template Base<HotkeySubscription>(); }

protected:
    void OnEnable() override { Subscribe<T>({this, &HotkeyAction::Hear}); }
    void OnDisable() override { Unsubscribe<T>({this, &HotkeyAction::Hear}); }

    /// What it throws is logged, and the event is consumed all the same.
    virtual void OnInput(T input) = 0;

private:
    bool Hear(T input) {
        try {
            OnInput(input);
        } catch (...) {
            Log::Exception(std::current_exception(), "A hotkey of '" + Owner().FullPath() + "'");
        }
        return consume;
    }
};

/// Acts on each press of a button.
class ButtonAction : public HotkeyAction<bool> {
protected:
    virtual void OnAction() = 0;

private:
    void OnInput(bool isClicked) final {
        if (isClicked)
            OnAction();
    }
};

/// Acts each time the d-pad is pushed, or pushed another way.
class DPadAction : public HotkeyAction<Vec2> {
protected:
    void OnDisable() override {
        held = Vec2(0.0f);
        HotkeyAction::OnDisable();
    }

    virtual void OnAction(Vec2 dpadValue) = 0;

    /// Where the d-pad, or the keys that stand for it, are held now.
    Vec2 Held() const { return held; }
    bool IsHeld() const { return std::abs(held.x) > 0.5f || std::abs(held.y) > 0.5f; }

private:
    void OnInput(Vec2 dpadValue) final {
        held = dpadValue;
        if (IsHeld())
            OnAction(dpadValue);
    }

    Vec2 held{0.0f};
};

/// Acts every frame on where a stick last was, at rest too.
class JoystickAction : public HotkeyAction<Vec2> {
protected:
    void OnUpdate() override { OnAction(value); }
    virtual void OnAction(Vec2 stick) = 0;

private:
    void OnInput(Vec2 joyValue) final { value = joyValue; }

    Vec2 value{0.0f};
};

/// Keeps where an axis last was, for a subclass to read.
class SliderAction : public HotkeyAction<float> {
public:
    float Value() const { return value; }
    bool IsSliding() const { return std::abs(value) > 0.5f; }

private:
    void OnInput(float inputValue) final { value = inputValue; }

    float value = 0.0f;
};

} // namespace Marovane::InputManagement
