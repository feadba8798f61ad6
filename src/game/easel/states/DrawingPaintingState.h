#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/fsm/IFSMState.h"
#include "game/easel/audio/DrawAudioInput.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/painting/drawing/MultiBrush.h"
#include "game/painting/input/PlayerInputQueuePoller.h"
#include "game/painting/input/RecordingPaintInputQueue.h"
#include "game/painting/stamping/AnalysisTrackingCanvasStamper.h"
#include "game/painting/stamping/BufferedCanvasStamper.h"
#include "game/painting/stamping/PoseStateTracking.h"

namespace Marovane::Easel {

/// Turns touches into paint.
///
/// An edit lasts while the context's canvas is one fully loaded painting. Its stream is taken up when the edit
/// begins, and goes back into the painting when the edit ends: nothing is stored in between.
class DrawingPaintingState final : public IFSMState, public Trackable {
public:
    /// `poseContext`, if there is one, is told where the brush touches.
    DrawingPaintingState(Painting::IDrawingPaintingStateContext& context,
                         const IInteractionDisplay& interactionDisplay, Painting::BrushList brushes,
                         Painting::IPosePaintingStateContext* poseContext = nullptr);

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    static constexpr std::size_t StreamCapacity = 1 << 20;

    void FollowCanvas();
    void BeginEdit();
    void EndEdit();
    void RestartRecording();

    /// Records one frame's worth of stamps, and answers whether there were any.
    bool DrawStamps(const ICanvas& canvas);
    void RunCommands();
    void PlaceCursor(const ICanvas& canvas);

    Painting::IDrawingPaintingStateContext& context;
    const IInteractionDisplay& interactionDisplay;
    InjectReference<IItemDatabase> itemDatabase;
    std::map<BrushId, Ref<Painting::BrushConfig>> brushConfigs;

    // An input's road, from its end back to the poller.
    Painting::MemoryStreamInputStreamWriter inputWriter{StreamCapacity};
    Painting::InputQueue polledInputs;
    Painting::RecordingPaintInputQueue inputQueue{polledInputs, inputWriter};
    Painting::LastInput lastInput{polledInputs};
    DrawAudioInput brushAudioPlayer;
    AudioInput audioInput{lastInput, brushAudioPlayer};
    Painting::PlayerInputQueuePoller poller;

    // From recorded inputs to the canvas.
    std::unique_ptr<Painting::IPaintInputQueue> poseInputs;
    Painting::BufferedCanvasStamper bufferedStamper;
    Painting::TrackedStampDataWriter stampDataWriter;
    Painting::AnalysisTrackingCanvasStamper trackingStamper{bufferedStamper, stampDataWriter};
    std::unique_ptr<Painting::ICanvasStamper> poseStamper;
    Painting::MultiBrush activeBrush;
    CommandBuffer commandBuffer{"DrawingPaintingState_Paint"};

    ItemId editedItem; ///< Invalid outside an edit.
    Handle<ICanvas> editedCanvas;
};

} // namespace Marovane::Easel
