#pragma once

#include "game/painting/stamping/PaintInputInterpolator.h"

namespace Marovane::Painting {

enum class StampProcessorState { Release, Press, Hold };

/// Turns inputs into the places where the brush prints.
///
/// Every random value comes from the stroke's seed, and nothing depends on how many inputs are waiting,
/// so the same inputs give the same stamps whether they arrive one a frame or all at once.
class StampProcessor {
public:
    StampProcessor(StampSettingsByBrush brushStampSettings, int stampMipLevel, IPaintInputQueue& inputQueue);

    StampProcessor(const StampProcessor&) = delete;
    StampProcessor& operator=(const StampProcessor&) = delete;

    /// Nothing when no stamp is due now; a stroke goes on when more inputs come.
    /// An input between strokes gives one stamp that is not pressed.
    std::optional<StampInput> MoveNext();

    /// Drops the stroke in progress and forgets brush and seed.
    void Reset();

private:
    std::optional<StampInput> BeginStroke(const PaintInput& input);
    std::optional<StampInput> ContinueStroke();
    StampInput ConsumeAsStamp(const PaintInput& input);
    void EnterHold();
    StampInput Randomize(StampInput stamp);

    const StampSettingsByBrush brushStampSettings;
    IPaintInputQueue& inputQueue;
    PaintInputInterpolator interpolator;

    StampProcessorState state = StampProcessorState::Release;
    const StampGeneratorSettings* settings; ///< Of the last known brush.
    PaintInput strokeStart;
    XorshiftRandom random;
    std::uint32_t randomSeed = 0;
};

} // namespace Marovane::Painting
