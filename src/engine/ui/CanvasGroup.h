#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// Fades, disables or lets the pointer through a rectangle and all below it.
class CanvasGroup final : public UiElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    /// While off, a tap or a drag that lands on it or below presses nothing, and a tap pressed before it went off
    /// is no click when released, though the group may go on keeping the pointer from what lies behind it. Keys
    /// and a gamepad are not held back by it.
    bool TakesTaps() const { return takesTaps; }
    void SetTakesTaps(bool value) { takesTaps = value; }

    /// Whether every enabled group on the object and above it answers true to the query.
    static bool AllAbove(const GameObject& object, bool (CanvasGroup::*query)() const);

    void Style(DrawState& state) const override { state.tint.a *= alpha; }
    bool AdmitsPointer(Vec2, const Camera*) const override { return blocksRaycasts; }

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
};

} // namespace Engine
