#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "framework/flow/FlowComponent.h"
#include "game/contracts/ui/IPanelOrientation.h"
#include "game/input/cursor/SystemCursors.h"

namespace Marovane::UI {

/// A knob that turns and tilts the painting panel for as long as it is held off its centre.
class UIOmniCanvasRotater final : public FlowComponent,
                                  public IInitializePotentialDragHandler,
                                  public IBeginDragHandler,
                                  public IDragHandler,
                                  public IEndDragHandler,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler {
public:
    Vec2 buttonPos{0.0f}; ///< Where the knob is being pushed to.

    /// The knob answers whichever hand moved it last: a stick, which it follows the other way, or a finger.
    bool IsHeld() const { return pressed; }
    void UseStick() { usingGamepad = true; }

    // The panel is made after its screen, so these may also be set by code.
    Handle<Transform> xObject; ///< Tilts.
    Handle<Transform> yObject; ///< Turns.
    Handle<IPanelOrientation> mobileSpawner;

    void OnInitializePotentialDrag(PointerEventData&) override { HideCursor(true); }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData&) override { LetGo(); }

    /// Only whoever takes the press hears of its release.
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override { HideCursor(false); }

    static void Describe(TypeBuilder<UIOmniCanvasRotater>& type);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFlowUpdate() override;
    void LetGo();
    void HideCursor(bool hidden);

    SerializedFlowField isManipulating;
    float smoothTime = 0.05f;
    float maxSpeed = infinity;
    float rotSpeed = 1.0f; ///< Degrees a second for each point of the knob's offset.
    bool usingGamepad = false;

    InputManagement::HiddenCursor hiddenCursor;
    bool isCursorHidden = false;
    bool pressed = false;
    Vec2 lastPos{0.0f};
    Vec2 startPos{0.0f};
    Vec2 velocity{0.0f};
    float turn = 0.0f;
    float tilt = 0.0f;
};

} // namespace Marovane::UI
