/*
 * Mirrors painting onto a figure through two wrappers that share one IPosePaintingStateContext.
 * The stamper side sets the brush on the canvas and moves it with the stamps it observes; the
 * queue side lifts it when a released input is consumed. The queue and the pose state are held by
 * reference and must outlive the wrappers.
 */
#pragma once

#include "game/contracts/items/ItemId.h"
#include "game/painting/input/PaintInput.h"
#include "game/painting/stamping/ICanvasStamper.h"

namespace Marovane::Painting {

/// Where the painter's figure holds its brush, in the canvas's space.
class IPosePaintingStateContext {
public:
    virtual ~IPosePaintingStateContext() = default;

    virtual bool IsPoseOnCanvas() const = 0;
    virtual void SetIsPoseOnCanvas(bool isOnCanvas) = 0;
    virtual Vec3 PosePosition() const = 0;
    virtual void SetPosePosition(const Vec3& position) = 0;
    virtual Quat PoseRotation() const = 0;
    virtual void SetPoseRotation(const Quat& rotation) = 0;
    virtual ItemId CanvasItemId() const = 0;
};

/// Moves the figure's brush to each stamp as it is drawn.
class PoseStateTrackingCanvasStamper final : public CanvasStamperObserver {
public:
    PoseStateTrackingCanvasStamper(ICanvasStamper& stamper, IPosePaintingStateContext& poseState)
        : CanvasStamperObserver(stamper), poseState(poseState) {}

private:
    void Observe(const CanvasStamp& stamp) override {
        // A stamp that is not pressed leaves the flag as it was. So once the release has lifted
        // the brush, the stamp made from that release moves it without setting it down again.
        poseState.SetIsPoseOnCanvas(poseState.IsPoseOnCanvas() || stamp.isPressed);
        poseState.SetPosePosition(stamp.point);
        poseState.SetPoseRotation(stamp.angle);
    }

    IPosePaintingStateContext& poseState;
};

/// Lifts the figure's brush off the canvas when a stroke ends.
class PoseStateReleaseTrackingInputQueue final : public IPaintInputQueue {
public:
    PoseStateReleaseTrackingInputQueue(IPaintInputQueue& inputQueue, IPosePaintingStateContext& poseState)
        : inputQueue(inputQueue), poseState(poseState) {}

    bool HasCurrent() override { return inputQueue.HasCurrent(); }
    PaintInput Current() const override { return inputQueue.Current(); }

    void ConsumeCurrent() override {
        // Has to come before the consuming call, after which Current() is no longer this input.
        if (!Current().isPressed)
            poseState.SetIsPoseOnCanvas(false);
        inputQueue.ConsumeCurrent();
    }

private:
    IPaintInputQueue& inputQueue;
    IPosePaintingStateContext& poseState;
};

} // namespace Marovane::Painting
