#pragma once

#include "game/core/fsm/IFSMState.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/runner/PaintingState.h"

// Each offers one button for as long as it is entered.

namespace Marovane::Easel {

class ExitInteractionPaintingState final : public IFSMState {
public:
    ExitInteractionPaintingState(IExitDisplay& display, Delegate<void()> onExit)
        : display(display), onExit(std::move(onExit)) {}

    void Enter() override {
        display.onExit.Add(onExit);
        display.SetIsShowingExitButton(true);
    }

    void Exit() override {
        display.onExit.Remove(onExit);
        display.SetIsShowingExitButton(false);
    }

private:
    IExitDisplay& display;
    Delegate<void()> onExit;
};

class ConfirmExitInteractionPaintingState : public IFSMState {
public:
    ConfirmExitInteractionPaintingState(IConfirmDisplay& display, Delegate<void()> onConfirm)
        : display(display), onConfirm(std::move(onConfirm)) {}

    void Enter() override {
        display.onConfirm.Add(onConfirm);
        display.SetIsShowingConfirmButton(true);
    }

    void Exit() override {
        display.onConfirm.Remove(onConfirm);
        display.SetIsShowingConfirmButton(false);
    }

private:
    IConfirmDisplay& display;
    Delegate<void()> onConfirm;
};

/// The time spent on a painting counts from the moment that it could be confirmed until the sitting ends, however
/// it ends, so that a painting made in several sittings is credited with them all.
class ConfirmInteractionPaintingState final : public ConfirmExitInteractionPaintingState {
public:
    ConfirmInteractionPaintingState(IConfirmDisplay& display, const IEaselPainterContext& painter,
                                    IPaintingTimeContext& clock, Delegate<void()> onConfirm)
        : ConfirmExitInteractionPaintingState(display, std::move(onConfirm)),
          painter(painter),
          clock(clock) {}

    void Enter() override {
        clock.RestartClock();
        ConfirmExitInteractionPaintingState::Enter();
    }

    void Exit() override;

private:
    const IEaselPainterContext& painter;
    IPaintingTimeContext& clock;
};

} // namespace Marovane::Easel
