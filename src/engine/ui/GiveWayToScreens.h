#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// For a rectangle of a canvas in the world, such as a name over a head or a speech bubble: it fades out while
/// any part of it lies under a screen, a card or a button drawn flat on the display, so that it is never cut
/// by one, and back in once it is clear.
class GiveWayToScreens final : public UiElement {
public:
    float fadesPerSecond = 6.0f;

    /// Whether a control or card of a screen that lies flat on the display is at this point of the window.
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
