/*
 * Carries the player's input through to paint on the canvas, and stores it in the painting when
 * the edit closes. Each Update first matches the edit to the context's canvas, then polls input,
 * records stamps into a command buffer and places the cursor; the buffer is executed when
 * rendering begins. The input stream and the stamp data are gathered side by side, so starting,
 * clearing and ending an edit must deal with both.
 */
#include "game/easel/states/DrawingPaintingState.h"

#include "engine/graphics/Graphics.h"
#include "framework/services/settings/Settings.h"
#include "game/easel/states/ToolStates.h"
#include "game/input/devices/SixAxisSensorDevice.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/painting/brushes/IBrush.h"
#include "game/painting/stamping/StampInput.h"

namespace Marovane::Easel {

using namespace Painting;

// Members are built in the order the header declares them, and these links rely on it: poseInputs
// must exist before bufferedStamper chooses its source, and poseStamper wraps a finished
// trackingStamper. Without a poseContext both pose links stay null and the plain ones are used.
DrawingPaintingState::DrawingPaintingState(IDrawingPaintingStateContext& context,
                                           const IInteractionDisplay& interactionDisplay, BrushList brushes,
                                           IPosePaintingStateContext* poseContext)
    : context(context),
      interactionDisplay(interactionDisplay),
      brushConfigs(MapByBrushId(brushes, std::identity())),
      brushAudioPlayer(context),
      poller(context, audioInput, brushes),
      poseInputs(poseContext ? std::make_unique<PoseStateReleaseTrackingInputQueue>(inputQueue, *poseContext)
                             : nullptr),
      bufferedStamper(brushes, poseInputs ? *poseInputs : inputQueue),
      poseStamper(poseContext
                      ? std::make_unique<PoseStateTrackingCanvasStamper>(trackingStamper, *poseContext)
                      : nullptr),
      activeBrush(brushes) {}

void DrawingPaintingState::Enter() {
    InputManagement::SixAxisSensorDeviceUtil::SetSlowMode(true);
    Log::Info("Clear!");

    context.onClear.Add(this, &DrawingPaintingState::RestartRecording);
    Graphics::OnBeginRendering().Add(this, &DrawingPaintingState::RunCommands);
}

void DrawingPaintingState::Update(float) {
    FollowCanvas();

    const auto brush = brushConfigs.find(context.Brush().Id());
    if (!editedCanvas || brush == brushConfigs.end())
        return;

    const BrushConfig& config = *brush->second;
    if (interactionDisplay.IsInteractingWithUI())
        poller.PollNextBlocked(config);
    else
        poller.PollNext(config);

    DrawStamps(*editedCanvas);
    PlaceCursor(*editedCanvas);
    // Reads the flag that PlaceCursor has just set, so it must come after it.
    brushAudioPlayer.Update(config.brushAudio.get(), SizeLimitsOf(config), context.IsBrushOnCanvas());
}

void DrawingPaintingState::Exit() {
    InputManagement::SixAxisSensorDeviceUtil::SetSlowMode(false);
    context.ClearBrushTransform();
    context.onClear.RemoveAllOf(*this);
    Graphics::OnBeginRendering().RemoveAllOf(*this);

    // The rendering callback is gone by now, so EndEdit executes what is left by itself.
    EndEdit();
    brushAudioPlayer.ReleaseBrushAudio();
}

void DrawingPaintingState::FollowCanvas() {
    const ItemId item = context.CanvasItemId();
    const auto painting = item.IsValid() ? itemDatabase->TryGetPaintingData(item) : std::nullopt;
    const bool canEdit = painting && painting->IsPaintable() && context.Canvas();

    // A change from one painting to another closes the old edit and opens the new one in the same
    // call, since EndEdit leaves editedItem invalid.
    if (!canEdit || item != editedItem)
        EndEdit();
    if (canEdit && !editedItem.IsValid())
        BeginEdit();
}

void DrawingPaintingState::BeginEdit() {
    const PaintingData painting = itemDatabase->GetPaintingData(context.CanvasItemId());
    MemoryStreamInputStreamReader stored(painting.inputStream);
    inputQueue.ResumeFrom(stored);
    stampDataWriter.ContinueFrom(painting.stampData);
    bufferedStamper.Clear();
    poller.Reset();

    editedItem = painting.Reference();
    editedCanvas = context.Canvas();
    painting.Material()->StartEdit();
}

void DrawingPaintingState::EndEdit() {
    if (!editedItem.IsValid())
        return;

    // The picture and the stamp record must hold all that the stream does.
    RunCommands();
    // One call draws a limited batch. If the limit were 100 and 250 stamps were waiting, the
    // rounds would draw 100, 100 and 50, and a fourth would find none and end the loop.
    while (editedCanvas && DrawStamps(*editedCanvas))
        RunCommands();

    // Clearing editedItem here makes a second EndEdit return at once.
    PaintingData painting = itemDatabase->GetPaintingData(std::exchange(editedItem, {}));
    editedCanvas = nullptr;
    painting.inputStream = inputWriter.ToArray();
    painting.stampData = stampDataWriter.ToArray();
    painting.ApplyChanges();

    painting.Material()->StopEdit();
    PaintMaterialCache::Store(painting.Reference(), CacheTier::Full);
}

// Wipes the recording but keeps the edit open. The stored painting changes only when EndEdit
// writes back what was recorded since.
void DrawingPaintingState::RestartRecording() {
    commandBuffer.Clear();
    bufferedStamper.Clear();
    stampDataWriter.Clear();

    EmptyPaintInput nothing;
    inputQueue.ResumeFrom(nothing);
    poller.Reset();
}

bool DrawingPaintingState::DrawStamps(const ICanvas& canvas) {
    ICanvasStamper& stamper = poseStamper ? *poseStamper : trackingStamper;
    return activeBrush.Draw(canvas, stamper, commandBuffer, Settings::PaintingMaxStamps) > 0;
}

void DrawingPaintingState::RunCommands() {
    if (commandBuffer.IsEmpty())
        return;

    Graphics::Execute(commandBuffer);
    commandBuffer.Clear();
}

void DrawingPaintingState::PlaceCursor(const ICanvas& canvas) {
    const Mat4 canvasToWorld = canvas.LocalToWorld();

    std::optional<RaycastHit> hit;
    if (lastInput.HasLatest()) {
        const Ray local = StampInput::At(lastInput.Latest()).LocalRay();
        // The canvas matrix may scale, so the direction is brought back to length 1.
        const Vec3 direction = Normalized(TransformVector(canvasToWorld, local.direction));
        hit = canvas.Raycast({TransformPoint(canvasToWorld, local.origin), direction}, infinity);
    }

    context.SetIsBrushOnCanvas(hit.has_value());
    if (!hit)
        return context.ClearBrushTransform();

    // The cursor looks into the canvas, against the hit normal, and is then rolled by the brush
    // angle. Size counts as a radius: 0.1 on a canvas of scale 3 gives a cursor scale of 0.6.
    const Quat facing = LookRotation(-hit->normal, TransformVector(canvasToWorld, Axis::up));
    const Placement cursor{
        .position = hit->point,
        .rotation = facing * AngleAxis(context.Brush().CurrentAngle(), Axis::forward),
        .scale = 2.0f * lastInput.Latest().size * Placement::FromMatrix(canvasToWorld).scale,
    };
    context.SetBrushTransform(cursor.ToMatrix());
}

} // namespace Marovane::Easel
