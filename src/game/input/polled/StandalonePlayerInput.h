#pragma once

#include "game/contracts/input/IPlayerInput.h"
#include "game/input/PriorityEventList.h"
#include "game/input/polled/ButtonState.h"
#include "game/input/polled/PolledInputProvider.h"

namespace Marovane::InputManagement {

/// Provides IPlayerInput from the "Player" map.
class StandalonePlayerInput final : public PolledInputProvider, public IPlayerInput, private IPlayerActions {
public:
    bool IsInteract() const override { return interactButtonState.IsButton; }
    bool IsInteractDown() const override { return interactButtonState.IsButtonDown; }
    bool IsInteractUp() const override { return interactButtonState.IsButtonUp; }

    std::optional<Vec2> GetCursorPosition() const override { return cursorPosition; }
    std::optional<Vec2> GetMoveAxis() const override { return moveDirection; }

    void AddInteractListener(const PlayerInputListener& listener, int priority) override;
    void RemoveInteractListener(const PlayerInputListener& listener) override;
    void AddTogglePauseListener(const PlayerInputListener& listener, int priority) override;
    void RemoveTogglePauseListener(const PlayerInputListener& listener) override;
    void AddOnScanListener(const PlayerInputListener& listener, int priority) override;
    void RemoveOnScanListener(const PlayerInputListener& listener) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IPlayerInput>(this); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeInputUpdate() override { interactButtonState.PreUpdate(); }
    void ClearCallbacks() override { playerControls.Player.SetCallbacks(nullptr); }

    void OnCursorPosition(const InputContext& context) override;
    void OnInteract(const InputContext& context) override { OnInteractButton(context, false); }
    void OnInteractContext(const InputContext& context) override { OnInteractButton(context, true); }
    void OnTouchInteract(const InputContext& context) override;
    void OnMoveDirection(const InputContext& context) override;
    void OnPauseGame(const InputContext& context) override;
    void OnScan(const InputContext& context) override;

    void OnInteractButton(const InputContext& context, bool isContextMode);

    /// Where a pointer or a finger last was. A gamepad has no place on the screen: its stick is not one, and
    /// its press forgets the last, so that it aims at nothing rather than where a finger once was. A key's
    /// press takes the place of the mouse's pointer, where it hovers now.
    std::optional<Vec2> cursorPosition;
    Vec2 moveDirection{0.0f};
    ButtonState interactButtonState;

    PriorityEventList<PlayerInputListener> onInteractListeners;
    PriorityEventList<PlayerInputListener> onTogglePauseListeners;
    PriorityEventList<PlayerInputListener> onScanListeners;
};

} // namespace Marovane::InputManagement
