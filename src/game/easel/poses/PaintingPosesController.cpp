/*
 * Poses the painter's figure while a drawing is made, or fades it out of view, as a PoseForDrawing
 * message asks. Resolve stores a waitable and marks a trigger. The state machine, stepped in
 * OnUpdate, leaves its finish state on that trigger and goes either through fade-out, hidden and
 * fade-in or through the visible state, and returns when the waitable is over. The visible state
 * reads the pose from the waitable each frame and leaves the IK target, ikWeight and
 * hasBrushContact in the controller, from where OnAnimatorIK and OnUpdate pass them on.
 */
#include "game/easel/poses/PaintingPosesController.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Easel {

namespace {

/// The distance from the canvas's centre at which the figure leans fully. A canvas's +x is the painter's right
/// at the easel, and the animator's "paintingX" leans right as it rises (clips/Gestures PaintRight), so the lean
/// keeps the offset's sign.
constexpr float FullLeanOffset = 0.65f;

} // namespace

void BrushPoseConfig::BrushPose::Describe(TypeBuilder<BrushPose>& type) {
    type.Field("item", &BrushPose::item).Required();
    type.Field("localPosition", &BrushPose::localPosition);
    type.Field("localRotation", &BrushPose::localRotation);
    type.Field("poseMode", &BrushPose::poseMode);
}

void BrushPoseConfig::Describe(TypeBuilder<BrushPoseConfig>& type) {
    type.Field("poses", &BrushPoseConfig::poses);
}

const BrushPoseConfig::BrushPose* BrushPoseConfig::Find(ItemId item) const {
    const auto found =
        std::ranges::find(poses, item, [](const BrushPose& pose) { return pose.item->Reference(); });
    return found == poses.end() ? nullptr : &*found;
}

// The machine rests here between messages: both triggers lead away from it, and the fade-in and
// the visible state lead back. The waitable is null until the first message, which Enter allows
// for.
class PaintingPosesController::FinishState final : public IFSMState {
public:
    explicit FinishState(PaintingPosesController& controller) : controller(controller) {}

    void Enter() override {
        // One that came during the last fade has yet to be served.
        if (controller.waitable && controller.waitable->IsCancelled())
            controller.waitable->Finish();
    }

private:
    PaintingPosesController& controller;
};

class PaintingPosesController::FadeState final : public IFSMState {
public:
    FadeState(PaintingPosesController& controller, float target) : controller(controller), target(target) {}

    bool IsDone() const { return stopwatch.Elapsed() >= controller.fadeDuration; }

    void Enter() override {
        stopwatch = Stopwatch::Create();
        // The first renderer speaks for all, so the fade starts from the opacity it has now.
        // Without a renderer there is nothing to blend, and origin equals target.
        const auto* first = controller.Owner().GetComponentInChildren<Renderer>(Inactive::Include);
        origin = first ? first->Properties().GetFloat("_Opacity") : target;
    }

    void Update(float) override {
        // Going from 1 to 0, a quarter of the duration gives 0.75. IsDone is asked first, so a
        // duration of zero goes straight to the target without a division.
        SetOpacity(IsDone() ? target : Lerp(origin, target, stopwatch.Elapsed() / controller.fadeDuration));
    }

    // The transition may be taken before an Update has seen the fade as done, so the exact end
    // value is set here.
    void Exit() override { SetOpacity(target); }

private:
    void SetOpacity(float opacity) const {
        for (Renderer* renderer : controller.Owner().GetComponentsInChildren<Renderer>(Inactive::Include))
            renderer->Properties().SetFloat("_Opacity", opacity);
    }

    PaintingPosesController& controller;
    float target;
    float origin = 0.0f;
    Stopwatch stopwatch;
};

class PaintingPosesController::VisibleState final : public IFSMState {
public:
    explicit VisibleState(PaintingPosesController& controller)
        : controller(controller), animator(controller.Owner().RequireComponent<Animator>()) {
        GameObject& holder = *controller.brush;
        // This has to come before the offset object is made: in an empty holder that one would be
        // the first child and pass for the default brush.
        if (holder.ChildCount() > 0)
            defaultBrush = &holder.Child(0);
        else
            Log::Error("The brush holder '{}' has no default brush as its first child", holder.Name());

        // The default brush stays where it is authored; a brush item and its offset go on a child of their own.
        GameObject& offset = GameObject::Create("Brush Offset", &holder);
        offset.ExcludeFromCopies();
        brushOffset = &offset.GetTransform();
    }

    void Enter() override {
        animator.SetBool("painting", true);
        // Starting at the wanted position without velocity keeps the hand from sweeping over from
        // where the last drawing ended. The lean is not reset and moves on smoothly from its last
        // value.
        reach = controller.waitable->Position();
        reachVelocity = Vec3(0.0f);
        leanVelocity = Vec2(0.0f);
        // An empty optional equals no item, not even the invalid one, so the Hold below runs in
        // full.
        heldItem.reset();
        Hold(controller.waitable->BrushItem());
    }

    void Update(float delta) override {
        const IPoseManipulator& pose = *controller.waitable;
        Hold(pose.BrushItem());

        // An offset of 0.325 gives a lean of 0.5. Nothing clamps it here: beyond FullLeanOffset
        // the wanted lean exceeds 1.
        const Vec2 wantedLean = Vec2(pose.OffsetFromCenter()) / FullLeanOffset;
        lean = SmoothDamp(lean, wantedLean, leanVelocity, controller.poseSmoothTime, delta,
                          controller.poseMaxSpeed);
        animator.SetFloat("paintingX", lean.x);
        animator.SetFloat("paintingY", lean.y);

        reach = SmoothDamp(reach, pose.Position(), reachVelocity, controller.brushSmoothTime, delta,
                           controller.brushMaxSpeed);
        // The target follows the brush without contact too, so that it is near when ikWeight
        // begins to rise. The hand tilts by the wanted lean, not the smoothed one.
        controller.ikTarget->SetPosition(reach);
        controller.ikTarget->SetLocalEulerAngles(controller.hand.EulerAngles(wantedLean));

        controller.hasBrushContact = pose.IsDoingContact();
        // This speed is per second: at 5 and a frame of 0.02 seconds the weight moves by 0.1.
        controller.ikWeight = MoveTowards(controller.ikWeight, pose.IsDoingContact() ? 1.0f : 0.0f,
                                          controller.smoothWeightSpeed * delta);
    }

    void Exit() override {
        animator.SetBool("painting", false);
        // The arm is let go at once, while OnUpdate blends brushContact out over the following
        // frames.
        controller.ikWeight = 0.0f;
        controller.hasBrushContact = false;
        Hold(ItemId::Invalid());
    }

private:
    /// The item in the hand, or the default brush when there is none, or when it cannot be spawned.
    void Hold(ItemId item) {
        // Hold runs each frame, so it must do nothing while the item stays the same. The same item
        // is set up again only if its brush is gone; hasFailedToSpawn keeps one that cannot be
        // spawned from being requested every frame.
        const bool isHeld = heldItem == item && (spawnedBrush || !item.IsValid() || hasFailedToSpawn);
        if (isHeld)
            return;

        heldItem = item;
        if (spawnedBrush)
            spawnedBrush->Destroy();
        spawnedBrush =
            item.IsValid() ? Inject::Get<IItemDatabase>()->SpawnItem(item, CacheTier::Low) : nullptr;
        hasFailedToSpawn = item.IsValid() && !spawnedBrush;
        if (defaultBrush)
            defaultBrush->SetActive(!spawnedBrush);
        if (!spawnedBrush)
            return;

        const auto* pose = controller.poseConfig ? controller.poseConfig->Find(item) : nullptr;
        if (pose) {
            brushOffset->SetLocalPosition(pose->localPosition);
            brushOffset->SetLocalRotation(pose->localRotation);
        }
        spawnedBrush->SetParent(brushOffset.Get());
        animator.SetInteger("poseMode", static_cast<int>(pose ? pose->poseMode : PoseMode::BrushPalette));
    }

    PaintingPosesController& controller;
    Animator& animator;
    Handle<GameObject> defaultBrush;
    Handle<Transform> brushOffset;
    Vec2 lean{0.0f};
    Vec2 leanVelocity{0.0f};
    Vec3 reach{0.0f};
    Vec3 reachVelocity{0.0f};
    std::optional<ItemId> heldItem;
    bool hasFailedToSpawn = false;
    Handle<ISpawnedItem> spawnedBrush;
};

void PaintingPosesController::Describe(TypeBuilder<PaintingPosesController>& type) {
    using Self = PaintingPosesController;
    type.Field("brush", &Self::brush).Required();
    type.Field("ikTarget", &Self::ikTarget).Required();
    type.Field("ikPoleTransform", &Self::ikPoleTransform).Required();
    type.Field("poseConfig", &Self::poseConfig);
    type.Field("hand", &Self::hand);
    type.Field("fadeDuration", &Self::fadeDuration);
    type.Field("blendSpeed", &Self::blendSpeed);
    type.Field("smoothWeightSpeed", &Self::smoothWeightSpeed);
    type.Field("poseSmoothTime", &Self::poseSmoothTime);
    type.Field("poseMaxSpeed", &Self::poseMaxSpeed);
    type.Field("brushSmoothTime", &Self::brushSmoothTime);
    type.Field("brushMaxSpeed", &Self::brushMaxSpeed);
}

void PaintingPosesController::OnCreate() {
    auto builder = FSMMachine::Build();
    const auto finish = builder.AddState<FinishState>(*this);
    const auto fadeOut = builder.AddState<FadeState>(*this, 0.0f);
    const auto hidden = builder.AddState<EmptyFSMState>();
    const auto fadeIn = builder.AddState<FadeState>(*this, 1.0f);
    const auto visible = builder.AddState<VisibleState>(*this);

    // This reads the member, so it judges the newest message and not the one that led into the
    // state. It needs no null check: hidden and visible lie behind triggers that Resolve marks
    // after setting the waitable.
    const auto isOver = [this] { return waitable->IsDone() || waitable->IsCancelled(); };
    builder.AddTransition(triggerHidden, finish, fadeOut);
    builder.AddTransition([fadeOut] { return fadeOut->IsDone(); }, fadeOut, hidden);
    builder.AddTransition(isOver, hidden, fadeIn);
    builder.AddTransition([fadeIn] { return fadeIn->IsDone(); }, fadeIn, finish);
    builder.AddTransition(triggerVisible, finish, visible);
    builder.AddTransition(isOver, visible, finish);

    machine = builder.Finish();
    machine->Enable();
}

WaitablePtr<PoseForDrawingMessageReply> PaintingPosesController::Resolve(const PoseForDrawing& message) {
    // The earlier waitable is about to be replaced and would not be finished by any state, so
    // whoever waits on it is released here.
    if (waitable)
        waitable->Finish();

    waitable = std::make_shared<PaintingPosesWaitable>();
    waitable->SetBrushItem(message.brushItem);
    (message.showCharacter ? triggerVisible : triggerHidden)->MarkForTransition();
    return waitable;
}

void PaintingPosesController::OnUpdate() {
    auto& animator = Owner().RequireComponent<Animator>();
    const float contact = animator.GetFloat("brushContact");
    // This comes before the machine's step, so it blends towards the contact found in an earlier
    // frame.
    animator.SetFloat("brushContact",
                      MoveTowards(contact, hasBrushContact ? 1.0f : 0.0f, blendSpeed * Time::Delta()));

    machine->Update(Time::Delta());
}

void PaintingPosesController::OnAnimatorIK(IKPass& pass) {
    // At zero weight the pass is left untouched, so this adds nothing to the animated arm.
    if (ikWeight <= 0.0f)
        return;

    pass.leftHand = {.position = ikTarget->Position(),
                     .rotation = ikTarget->Rotation(),
                     .hint = ikPoleTransform->Position(),
                     .positionWeight = ikWeight,
                     .rotationWeight = ikWeight,
                     .hintWeight = ikWeight};
}

} // namespace Marovane::Easel
