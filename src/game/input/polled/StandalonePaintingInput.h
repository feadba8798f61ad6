/*
 * Holds the state that painting code polls; the getters only read it, and the actions and gestures
 * write it. Both sources share one draw button, one cursor and one wheel direction, so a caller
 * need not know which of them is at work. The listeners are the exception to polling: they are
 * called while the change of brush size is being reported.
 */
#pragma once

#include "game/contracts/input/IActuationSelector.h"
#include "game/contracts/input/IPaintingInput.h"
#include "game/input/PriorityEventList.h"
#include "game/input/polled/ButtonState.h"
#include "game/input/polled/PaintTouchFSM.h"
#include "game/input/polled/PolledInputProvider.h"

namespace Marovane::InputManagement {

/// Provides IPaintingInput from the "Painting" map and from the fingers' gestures. The gestures are read
/// after the update, so they win over the actions of the same frame.
class StandalonePaintingInput final : public PolledInputProvider,
                                      public IPaintingInput,
                                      private IPaintingActions {
public:
    using Listener = IPaintingInput::OnAlterBrushSize;

    StandalonePaintingInput();

    bool IsInteract() const override { return drawButtonState.IsButton; }
    bool IsInteractDown() const override { return drawButtonState.IsButtonDown; }
    bool IsInteractUp() const override { return drawButtonState.IsButtonUp; }
    bool IsToggleSlowModeDown() const override { return slowModeButton.IsButtonDown; }
    // The two kinds of pinch have a flag each, so that the end of one cannot clear the other.
    bool IsPinching() const override { return areFingersPinching || isWheelPinching; }

    // The position and the wheel direction are plain values that start at zero, so these two
    // getters return a value even before the first report.
    std::optional<Vec2> GetCursorPosition() const override { return cursorPosition; }
    std::optional<Vec2> GetScrollWheelDirection() const override { return scrollWheelDirection; }
    float WheelDirection() const override { return scrollWheelDirection.y; }
    // Empty while the brush is up.
    std::optional<float> GetPenPressure() const override;

    /// The last pressure reported, whether or not the brush is down.
    float PenPressure() const { return penPressure; }

    void AddInteractListener(const Listener& listener, int priority) override;
    void RemoveInteractListener(const Listener& listener) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IPaintingInput>(this); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeInputUpdate() override;
    void OnAfterInputUpdate() override;
    // Detaches this object from the map, as the counterpart of SetCallbacks(this) in OnCreate.
    void ClearCallbacks() override { playerControls.Painting.SetCallbacks(nullptr); }

    void OnDraw(const InputContext& context) override;
    void OnCursorPosition(const InputContext& context) override;
    void OnAlterBrushSize(const InputContext& context) override;
    void OnPenPressure(const InputContext& context) override;
    void OnToggleSlowMode(const InputContext& context) override;

    void FollowWheelPinch();
    void FollowActuationScheme();

    Vec2 cursorPosition{0.0f};
    Vec2 scrollWheelDirection{0.0f};
    float penPressure = 0.0f;
    // Its edges last from the change until the next OnBeforeInputUpdate, so one made by a gesture
    // after the update can still be polled in that frame.
    ButtonState drawButtonState;
    ButtonState slowModeButton;
    bool areFingersPinching = false;
    bool isWheelPinching = false;

    PriorityEventList<Listener> onInteractListeners{10};
    InjectReference<IActuationSelector> actuationSelector;
    // The scheme seen at the previous update, kept to notice a change.
    ActuationScheme current = ActuationScheme::Gamepad;
    // Declared after the members its callbacks write, so it is constructed after them and
    // destroyed before them.
    PaintTouchFSM paintTouchFSM;
};

} // namespace Marovane::InputManagement
