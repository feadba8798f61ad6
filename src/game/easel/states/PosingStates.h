#pragma once

#include "game/contracts/messages/EaselMessages.h"
#include "game/core/fsm/IFSMState.h"
#include "game/easel/runner/PaintingState.h"
#include "game/items/tools/BrushMappingContainer.h"

namespace Marovane::Easel {

/// Has the painter's figure stand at the easel and follow the brush. A request that the figure or the easel
/// drops is made again.
class PosingCharacterPaintingState final : public IFSMState {
public:
    PosingCharacterPaintingState(const IEaselPainterContext& painter,
                                 const Painting::IPosePaintingStateContext& pose,
                                 const IBrushToolState& brushState,
                                 const Items::BrushMappingContainer& brushes);

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    void AskForPose();
    void AskForCanvasFrame();
    void Steer(IPoseManipulator& manipulator, const Mat4& canvasToWorld) const;
    ItemId BrushItem() const;

    const IEaselPainterContext& painter;
    const Painting::IPosePaintingStateContext& pose;
    const IBrushToolState& brushState;
    std::map<BrushId, ItemId> brushItems;
    WaitablePtr<PoseForDrawingMessageReply> activePose;
    WaitablePtr<GetPresentingItemHandleMessageReply> activePresentation;
};

/// Fades the painter's figure out of the way of a canvas in the town.
class HidePosingCharacterPaintingState final : public IFSMState {
public:
    explicit HidePosingCharacterPaintingState(const IEaselPainterContext& painter) : painter(painter) {}

    void Enter() override { activePose = painter.Author().SendMessage(PoseForDrawing{}); }
    void Exit() override { std::exchange(activePose, nullptr)->Cancel(); }

private:
    const IEaselPainterContext& painter;
    WaitablePtr<PoseForDrawingMessageReply> activePose;
};

} // namespace Marovane::Easel
