#pragma once

#include "engine/ui/controls/Toggle.h"
#include "game/widgets/feedback/UIStateBroadcaster.h"

// Feedback that moves its own object. Times are game seconds, and a time of 0 moves nothing.

namespace Marovane::UI {

/// The clock of a motion that takes a growing share of the remaining way in each frame, and so eases out.
class FeedbackTimer {
public:
    void Restart() { elapsed = 0.0f; }

    /// The share for this frame; none once the time is up.
    std::optional<float> Advance(float duration);

private:
    float elapsed = infinity;
};

/// Moves towards one pose while its state is active, and otherwise back to where it was at the start.
class UIMotion : public UIStateListener {
protected:
    virtual Vec3 Current() const = 0;
    virtual void Set(Vec3 value) = 0;
    virtual Vec3 Target() const = 0;
    virtual float Duration() const { return isActive ? activeTime : resetTime; }
    virtual Vec3 Blend(Vec3 to, float share) const { return Lerp(Current(), to, share); }

    float activeTime = 0.0f;
    float resetTime = 0.0f;
    Vec3 start{0.0f};
    bool isActive = false;

private:
    void OnStart() final { start = Current(); }
    void OnLateUpdate() final;
    void OnStateChanged(bool active) final;

    FeedbackTimer timer;
};

class UIScale : public UIMotion {
public:
    static void Describe(TypeBuilder<UIScale>& type);

protected:
    Vec3 Current() const final { return GetTransform().LocalScale(); }
    void Set(Vec3 value) final { GetTransform().SetLocalScale(value); }
    Vec3 Target() const final { return scaleModif; }

    Vec3 scaleModif{1.0f};
};

/// Grows at an even pace while its control is in the state of the fixed id: selected by the keys or a gamepad.
class UIHoverScale final : public UIScale {
public:
    static void Describe(TypeBuilder<UIHoverScale>& type);

private:
    std::uint32_t DefaultState() const override { return UIStateDefinition::fixedId; }
    float Duration() const override { return activeTime; }
    Vec3 Blend(Vec3 to, float share) const override { return Lerp(isActive ? start : Current(), to, share); }
};

class UIOffset final : public UIMotion {
public:
    static void Describe(TypeBuilder<UIOffset>& type);

private:
    Vec3 Current() const override { return GetTransform().LocalPosition(); }
    void Set(Vec3 value) override { GetTransform().SetLocalPosition(value); }
    Vec3 Target() const override { return start + offsetModif; }

    Vec3 offsetModif{0.0f};
};

class UIRotate final : public UIMotion {
public:
    static void Describe(TypeBuilder<UIRotate>& type);

private:
    Vec3 Current() const override { return GetTransform().LocalEulerAngles(); }
    void Set(Vec3 value) override { GetTransform().SetLocalEulerAngles(value); }
    Vec3 Target() const override { return rotateModif; }
    float Duration() const override { return activeTime; }
    Vec3 Blend(Vec3 to, float share) const override;

    Vec3 rotateModif{0.0f}; ///< Local angles, not an offset.
};

/// Turns by `newRot` while a toggle is on. The toggle's event calls OnValueChanged.
class UIToggleRotate final : public Component {
public:
    void OnValueChanged() { timer.Restart(); }

    static void Describe(TypeBuilder<UIToggleRotate>& type);

private:
    void OnStart() override { startRot = GetTransform().LocalEulerAngles(); }
    void OnLateUpdate() override;

    Handle<Toggle> toggleButton;
    Vec3 newRot{0.0f};
    float rotateTime = 0.0f;

    Vec3 startRot{0.0f};
    FeedbackTimer timer;
};

} // namespace Marovane::UI
