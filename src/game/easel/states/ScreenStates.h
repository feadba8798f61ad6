#pragma once

#include "game/core/fsm/FSMMachine.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/runner/PaintingState.h"

// The states that tie the easel's painting to the screen.

namespace Marovane::Easel {

/// Makes a painting of a blank canvas on the easel, and gives the context an object of it.
class InitializeUIPaintingState final : public IFSMState {
public:
    explicit InitializeUIPaintingState(UIPaintingData& data) : data(data) {}

    void Enter() override;
    void Destroy() override { data.DestroyCanvas(); }

private:
    /// Invalid for an empty easel.
    ItemId PreparePainting();

    UIPaintingData& data;
};

/// Lets the left stick move the brush.
class EnableGamepadState final : public IFSMState {
public:
    explicit EnableGamepadState(ISlowModeToggleDisplay& display) : display(display) {}

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    ISlowModeToggleDisplay& display;
    bool isSlow = false;
};

/// Shows the screen, and the gamepad's cursor while a gamepad is in use.
class DisplayUIPaintingState final : public IFSMState {
public:
    DisplayUIPaintingState(IDisplayable& displayable, ISlowModeToggleDisplay& slowModeDisplay);

    void Enter() override;
    void Update(float delta) override { gamepadMachine->Update(delta); }
    void Exit() override;
    void Destroy() override;

private:
    IDisplayable& displayable;
    FSMMachinePtr gamepadMachine;
};

/// Hands each canvas of the context to the screen.
class AssignCanvasToUIPaintingState final : public IFSMState, public Trackable {
public:
    AssignCanvasToUIPaintingState(ICanvasDisplay& display, IEaselCanvasContext& easel,
                                  INameDisplay& nameDisplay)
        : display(display), easel(easel), nameDisplay(nameDisplay) {}

    void Enter() override;
    void Exit() override { easel.onCanvasChanged.RemoveAllOf(*this); }

private:
    void ShowCanvas();

    ICanvasDisplay& display;
    IEaselCanvasContext& easel;
    INameDisplay& nameDisplay;
};

} // namespace Marovane::Easel
