#pragma once

#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"
#include "game/painting/brushes/BrushConfig.h"
#include "game/painting/input/IDrawingPaintingStateContext.h"
#include "game/painting/input/PaintInput.h"

namespace Marovane {
class IPaintingInput;
class IUIEventCamera;
} // namespace Marovane

namespace Marovane::Painting {

/// Samples the pointer, the brush and the camera into one input a frame.
class PlayerInputQueuePoller {
public:
    PlayerInputQueuePoller(const IDrawingPaintingStateContext& context, IEnqueueableInputQueue& inputQueue,
                           BrushList brushConfigs);

    /// `config` is that of the brush in hand. Without a cursor, a canvas or a camera nothing is added,
    /// and the time goes to the next input.
    void PollNext(const BrushConfig& config);

    /// For frames in which a control holds the pointer: the input counts as not pressed.
    void PollNextBlocked(const BrushConfig& config);

    /// Call when an edit begins and when the canvas is cleared.
    void Reset();

private:
    void Poll(const BrushConfig& config, bool isPressed);
    void DrawSeed();
    float PressedSize(const BrushConfig& config) const;
    BlitColor BrushColor() const;

    const IDrawingPaintingStateContext& context;
    IEnqueueableInputQueue& inputQueue;
    std::map<BrushId, Ref<BrushConfig>> brushConfigs;
    InjectReference<IPaintingInput> input;
    InjectReference<IUIEventCamera> view;
    Stopwatch stopwatch = Stopwatch::Create();
    std::uint32_t seed = 0;
};

} // namespace Marovane::Painting
