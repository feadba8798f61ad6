#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

/// Fades, disables or lets the pointer through a rectangle and all below it.
class CanvasGroup final : public UiElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    /// While off, a tap or a drag that lands on it or below presses nothing, and a tap pressed before it went off
    /// is no click when released, though the group may go on keeping the pointer from what lies behind it. Keys
    /// and a gamepad are not held back by it.
    ///
    /// Once it goes off after taking taps, as a screen's does when it begins to close, it keeps from what lies
    /// behind only the second tap of a double tap, pressed where the last press before that landed: any other tap
    /// goes through at once, so the player's next tap on the town or on a screen below is not lost to the fade.
    /// That lasts until it stops blocking the pointer or takes taps again.
    bool TakesTaps() const { return takesTaps; }
    void SetTakesTaps(bool value);

    /// Whether every enabled group on the object and above it answers true to the query.
    static bool AllAbove(const GameObject& object, bool (CanvasGroup::*query)() const);

    void Style(DrawState& state) const override { state.tint.a *= alpha; }
    bool AdmitsPointer(Vec2 screenPoint, const Camera* camera) const override;

    static void Describe(TypeBuilder<CanvasGroup>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshControls();

    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool takesTaps = true;

    bool isClosing = false; ///< It stopped taking taps after taking them, and still blocks.
    std::optional<PointerPress> pressBeforeClosing; ///< The one whose repeat it keeps from what lies behind.
};

} // namespace Engine
