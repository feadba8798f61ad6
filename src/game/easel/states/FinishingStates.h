#pragma once

#include "game/contracts/items/ItemStack.h"
#include "game/core/fsm/IFSMState.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/runner/PaintingState.h"

namespace Marovane::Easel {

/// How the painter shows off a finished painting.
enum class FlairMode { None = 0, Item = 1, Fancy = 2 };

/// The last state of a confirmed sitting. Entering it names the painting, has it appraised, hands it to the
/// painter and ends the runner.
class ConfirmAndExitState final : public IFSMState {
public:
    struct Options {
        Stringable defaultName;
        FlairMode flairMode = FlairMode::None;
        bool takeItemsOnFinished = true;
    };

    ConfirmAndExitState(UIPaintingData& data, const INameDisplay& nameDisplay, Options options,
                        Delegate<void()> onConfirm)
        : data(data),
          nameDisplay(nameDisplay),
          options(std::move(options)),
          onConfirm(std::move(onConfirm)) {}

    void Enter() override;

private:
    void Sign(ItemId item);
    void HandToPainter(ItemStack stack);

    UIPaintingData& data;
    const INameDisplay& nameDisplay;
    Options options;
    Delegate<void()> onConfirm;
};

/// For a canvas that stays where it is: however the sitting ends, what the easel holds is appraised.
class GenerateAnalysisOnExitPaintingState final : public IFSMState {
public:
    GenerateAnalysisOnExitPaintingState(const IEaselPainterContext& painter, IPaintingTimeContext& clock)
        : painter(painter), clock(clock) {}

    void Enter() override { clock.RestartClock(); }
    void Exit() override;

private:
    const IEaselPainterContext& painter;
    IPaintingTimeContext& clock;
};

} // namespace Marovane::Easel
