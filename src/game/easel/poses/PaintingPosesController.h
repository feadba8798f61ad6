#pragma once

#include "engine/animation/InverseKinematics.h"
#include "game/contracts/items/ISpawnedItem.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/messages/EaselMessages.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"
#include "game/easel/poses/HandTilt.h"
#include "game/easel/runner/TriggerTransition.h"

namespace Marovane::Easel {

enum class PoseMode { BrushPalette = 0, Pen = 1, Spray = 2 };

/// How each brush item lies in the hand.
class BrushPoseConfig final : public Asset {
public:
    struct BrushPose {
        Ref<ItemEntryBase> item;
        Vec3 localPosition{0.0f};
        Quat localRotation = noRotation;
        PoseMode poseMode = PoseMode::BrushPalette;

        static void Describe(TypeBuilder<BrushPose>& type);
    };

    std::vector<BrushPose> poses;

    static void Describe(TypeBuilder<BrushPoseConfig>& type);

    /// The first for that item, or null.
    const BrushPose* Find(ItemId item) const;
};

/// The reply to a request for a pose, through which the sender also steers it.
class PaintingPosesWaitable final : public IWaitable<PoseForDrawingMessageReply>, public IPoseManipulator {
public:
    PoseForDrawingMessageReply Resolve() override { return {this}; }
    bool IsCancelled() const override { return isCancelled; }
    bool IsDone() const override { return isDone; }

    /// Only asks: it is done once the figure is out of the pose.
    void Cancel() override { isCancelled = true; }
    void Abandon() override { isCancelled = isDone = true; }
    void Finish() { isDone = true; }

    Vec3 Position() const override { return position; }
    void SetPosition(Vec3 value) override { position = value; }
    Vec3 OffsetFromCenter() const override { return offsetFromCenter; }
    void SetOffsetFromCenter(Vec3 value) override { offsetFromCenter = value; }
    bool IsDoingContact() const override { return isDoingContact; }
    void SetIsDoingContact(bool value) override { isDoingContact = value; }
    ItemId BrushItem() const override { return brushItem; }
    void SetBrushItem(ItemId value) override { brushItem = value; }

private:
    bool isCancelled = false;
    bool isDone = false;
    Vec3 position{0.0f};
    Vec3 offsetFromCenter{0.0f};
    bool isDoingContact = false;
    ItemId brushItem;
};

/// Beside the painter's animator: leans and reaches after the brush, or fades the figure out of the way.
class PaintingPosesController final : public MessageResolvingBehaviour<PoseForDrawing>, public IAnimatorIK {
public:
    Handle<GameObject> brush; ///< In the hand. It holds the item of the brush in use.
    Handle<Transform> ikTarget;
    Handle<Transform> ikPoleTransform;
    Ref<BrushPoseConfig> poseConfig;
    HandTilt hand;
    float fadeDuration = 1.0f;
    float blendSpeed = 4.0f;        ///< Of the animator's "brushContact", a second.
    float smoothWeightSpeed = 0.1f; ///< Of the arm's reach, a second.
    float poseSmoothTime = 0.2f;
    float poseMaxSpeed = 1.0f;
    float brushSmoothTime = 0.1f;
    float brushMaxSpeed = 5.0f;

    static void Describe(TypeBuilder<PaintingPosesController>& type);

    /// A request that is replaced is done.
    WaitablePtr<Reply> Resolve(const PoseForDrawing& message) override;
    void OnAnimatorIK(IKPass& pass) override;

private:
    class FinishState;
    class FadeState;
    class VisibleState;

    void OnCreate() override;
    void OnUpdate() override;

    FSMMachinePtr machine;
    std::shared_ptr<TriggerTransition> triggerHidden = std::make_shared<TriggerTransition>();
    std::shared_ptr<TriggerTransition> triggerVisible = std::make_shared<TriggerTransition>();
    std::shared_ptr<PaintingPosesWaitable> waitable;
    bool hasBrushContact = false;
    float ikWeight = 0.0f;
};

} // namespace Marovane::Easel
