/*
 * Has the painter's character follow the drawing by holding two requests open: one to the painter
 * for a pose, one to the easel for the canvas's place in the world. Update renews a cancelled
 * request and steers the pose once both give a handle. Enter must run before Update and Exit,
 * which use the requests without a null check.
 */
#include "game/easel/states/PosingStates.h"

#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"
#include "game/items/entries/ItemEntry.h"
#include "game/painting/brushes/BrushConfig.h"

namespace Marovane::Easel {

PosingCharacterPaintingState::PosingCharacterPaintingState(const IEaselPainterContext& painter,
                                                           const Painting::IPosePaintingStateContext& pose,
                                                           const IBrushToolState& brushState,
                                                           const Items::BrushMappingContainer& brushes)
    : painter(painter), pose(pose), brushState(brushState) {
    // Of several items mapped to one brush, the last wins.
    for (const auto& mapped : brushes.mappedBrushes)
        brushItems[mapped.brush->Id()] = mapped.item->Reference();
}

void PosingCharacterPaintingState::Enter() {
    AskForPose();
    AskForCanvasFrame();
}

void PosingCharacterPaintingState::Update(float) {
    // Renewed before the requests are resolved below, so that a cancelled one is not read.
    if (activePose->IsCancelled())
        AskForPose();
    if (activePresentation->IsCancelled())
        AskForCanvasFrame();

    const Handle<IPoseManipulator> manipulator = activePose->Resolve().manipulator;
    const Handle<IPresentingItemHandle> frame = activePresentation->Resolve().handle;
    if (manipulator && frame)
        Steer(*manipulator, frame->CanvasToWorld());
}

void PosingCharacterPaintingState::Exit() {
    std::exchange(activePose, nullptr)->Cancel();
    std::exchange(activePresentation, nullptr)->Cancel();
}

void PosingCharacterPaintingState::AskForPose() {
    activePose =
        painter.Author().SendMessage(PoseForDrawing{.showCharacter = true, .brushItem = BrushItem()});
}

void PosingCharacterPaintingState::AskForCanvasFrame() {
    activePresentation = painter.Easel().SendMessage(GetPresentingItemHandle{});
}

void PosingCharacterPaintingState::Steer(IPoseManipulator& manipulator, const Mat4& canvasToWorld) const {
    const ItemId canvas = pose.CanvasItemId();
    const int rotIndex =
        canvas.IsValid() ? Inject::Get<IItemDatabase>()->GetPaintingData(canvas).RotIndex() : 0;

    // A brush without an item leaves the manipulator with the one it had.
    if (BrushItem().IsValid())
        manipulator.SetBrushItem(BrushItem());
    manipulator.SetIsDoingContact(pose.IsPoseOnCanvas());
    manipulator.SetPosition(TransformPoint(canvasToWorld, pose.PosePosition()));
    // Only the offset is turned with the painting, a quarter turn per index: index 2 takes a pose
    // at x 0.5, y 0.2 to x -0.5, y -0.2.
    manipulator.SetOffsetFromCenter(AngleAxis(90.0f * static_cast<float>(rotIndex), Axis::forward) *
                                    pose.PosePosition());
}

ItemId PosingCharacterPaintingState::BrushItem() const {
    const auto found = brushItems.find(brushState.Brush().Id());
    return found == brushItems.end() ? ItemId::Invalid() : found->second;
}

} // namespace Marovane::Easel
