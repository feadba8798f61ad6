#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// For a rectangle of a canvas in the world, such as a name over a head or a speech bubble: it fades out while
/// any part of it lies under a screen's card or button, flat on the display or hung before a camera, so that it is never cut
/// by one, and back in once it is clear.
class GiveWayToScreens final : public UiElement {
public:
    float fadesPerSecond = 6.0f;
    /// What is drawn, where that is a child which moves of itself, as a bubble's body does: its own by default.
    Handle<RectTransform> area;

    /// Whether a control or card of a screen, on the display or before a camera, is at this point of the window.
    static bool IsScreenAt(Vec2 screenPoint);

    void Style(DrawState& state) const override { state.tint.a *= shown; }

    static void Describe(TypeBuilder<GiveWayToScreens>& type);

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    bool IsUnderAScreen() const;

    float shown = 1.0f;
    bool isKnown = false; ///< Not yet after it is enabled: it starts as it is, without a fade.
};

} // namespace Engine
