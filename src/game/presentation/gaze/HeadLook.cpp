/*
 * Turns an actor's head towards other actors, and a rig's aim target towards tagged colliders.
 * HeadLookAtInterestPoint gathers its candidates once at the start, then picks one in each late
 * update and turns the head there at a limited speed. PauseHeadLookAtDuringState reaches it only
 * through pauseLookAt. InterestLookAt works apart from these: its trigger callbacks pull the
 * target to an interest, and its update lets the target sink back when inTrigger is false.
 */
#include "game/presentation/gaze/HeadLook.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraint.h"
#include "engine/base/Time.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/IdentityOf.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Presentation {

namespace {

// Added to speedMod for each second without anyone to look at: one second after a look the head
// returns at 1 + 5 = 6 times its speed, so it soon keeps up with the animation.
constexpr float ReturnAcceleration = 5.0f;

constexpr std::string_view InterestTag = "Interest";
constexpr float AimSmoothTime = 0.2f;
constexpr float InterestedWeight = 0.8f;
// In the space of the aim target's parent, as it is used with the local position.
const Vec3 RestingAim{0.0f, 1.4f, 2.0f};

// The array must keep the order of UpVectors: Down is 1 and gives -up. A value outside the enum
// gives a zero vector instead of a read past the end.
Vec3 AxisOf(UpVectors choice) {
    const std::array axes{Axis::up, -Axis::up, Axis::forward, -Axis::forward, Axis::right, -Axis::right};
    const auto index = static_cast<std::size_t>(choice);
    return index < axes.size() ? axes[index] : Vec3(0.0f);
}

} // namespace

void HeadLookAtInterestPoint::Describe(TypeBuilder<HeadLookAtInterestPoint>& type) {
    type.Field("headJoint", &HeadLookAtInterestPoint::headJoint);
    type.Field("upVector", &HeadLookAtInterestPoint::upVector);
    type.Field("range", &HeadLookAtInterestPoint::range);
    type.Field("speed", &HeadLookAtInterestPoint::speed);
    type.Field("blend", &HeadLookAtInterestPoint::blend);
    type.Field("headHeight", &HeadLookAtInterestPoint::headHeight);
    type.Field("rotationOffset", &HeadLookAtInterestPoint::rotationOffset);
    type.Field("actorsToLookAt", &HeadLookAtInterestPoint::actorsToLookAt);
}

Transform* HeadLookAtInterestPoint::Head() {
    if (headJoint)
        return headJoint.Get();

    // Asked each time, since the player may put on another body, with another head.
    if (!animator)
        animator = Owner().GetComponentInChildren<Animator>(Inactive::Include);
    return animator ? animator->BoneTransform(HumanBone::Head) : nullptr;
}

void HeadLookAtInterestPoint::OnStart() {
    emotionBroadcaster = Owner().GetComponent<Actors::IActorEmotionBroadcaster>();

    // The search runs once. Those without this component or without a head are skipped, as is the
    // actor itself, which would otherwise be a candidate for its own look.
    for (const ActorId id : IdsOf(actorsToLookAt)) {
        const auto* actor = dynamic_cast<Component*>(Inject::Get<IActorDictionary>()->FindActor(id));
        auto* other = actor ? actor->Owner().GetComponent<HeadLookAtInterestPoint>() : nullptr;
        if (other && other != this && other->Head())
            actorHeads.emplace_back(other);
    }
}

// Nearest here means nearest to the centre of the sphere, not to the own head. With a range of 3,
// somebody 3 ahead is 0 from the centre and wins over somebody 1 ahead, who is 2 from it. Somebody
// 1 behind is 4 away and drops out. The comparison is strict, so a range of 0 finds nobody.
std::optional<Vec3> HeadLookAtInterestPoint::ClosestHead(Vec3 ownHead) const {
    const Vec3 centre = ownHead + GetTransform().Forward() * range;
    std::optional<Vec3> closest;
    float least = range;

    for (const auto& other : actorHeads) {
        if (!other || !other->Owner().IsActiveInHierarchy())
            continue;

        // Taken from the object and a fixed height rather than from the head bone, so the other's
        // animation does not shake the goal.
        const Vec3 point = other->GetTransform().Position() + Axis::up * other->headHeight;
        if (const float distance = glm::distance(point, centre); distance < least) {
            least = distance;
            closest = point;
        }
    }
    return closest;
}

// The direction runs from the other head to this one, and rotationOffset then turns the result to
// suit the joint. The head must have a parent, whose space gives the up vector.
Quat HeadLookAtInterestPoint::QueryLookAtRotation(const Transform& head, Vec3 otherHead) const {
    const Vec3 up = head.Parent()->TransformDirection(AxisOf(upVector));
    return LookRotation(Normalized(head.Position() - otherHead), up) * FromEuler(rotationOffset);
}

void HeadLookAtInterestPoint::OnLateUpdate() {
    Transform* head = Head();
    if (!head)
        return;

    const Transform* parent = GetTransform().Parent();
    const Quat baseRotation = parent ? parent->Rotation() : noRotation;
    // Ids are compared by order: one above EmotionNormal stops the look, while that one and those
    // below it allow it.
    const bool isMoved =
        emotionBroadcaster && emotionBroadcaster->Current().id.id > EmotionIdConsts::EmotionNormal.id;
    const std::optional<Vec3> closest = isMoved || pauseLookAt ? std::nullopt : ClosestHead(head->Position());

    Quat target = head->Rotation() * baseRotation;
    if (closest) {
        // Each look starts over at the plain speed, whatever the last return had built up.
        speedMod = 1.0f;
        target = Nlerp(target, QueryLookAtRotation(*head, *closest) * baseRotation, blend);
    } else {
        speedMod += Time::Delta() * ReturnAcceleration;
    }

    // The turn goes on from the rotation written last time, not from the pose the head has now, or
    // the animation would undo its progress. After OnEnable there is none, and the present pose is
    // the start. At a speed of 90 and a frame of 0.02 seconds, a look turns at most 1.8 degrees.
    currentRotation =
        RotateTowards(currentRotation.value_or(head->Rotation()), target, Time::Delta() * speed * speedMod);
    head->SetRotation(*currentRotation);
}

void PauseHeadLookAtDuringState::SetPaused(const Animator& animator, bool isPaused) {
    if (auto* look = animator.Owner().GetComponentInParent<HeadLookAtInterestPoint>(Inactive::Include))
        look->pauseLookAt = isPaused;
}

void InterestLookAt::Describe(TypeBuilder<InterestLookAt>& type) {
    type.Field("aimTarget", &InterestLookAt::aimTarget).Required();
    type.Field("rotConstraintObject", &InterestLookAt::rotConstraintObject).Required();
    type.Field("interpSmoothness", &InterestLookAt::interpSmoothness);
}

// Leaves the target alone while an interest is inside, or the two would pull it in opposite
// directions.
void InterestLookAt::OnUpdate() {
    if (inTrigger)
        return;

    aimTarget->SetLocalPosition(
        SmoothDamp(aimTarget->LocalPosition(), RestingAim, aimVelocity, AimSmoothTime, Time::Delta()));
    EaseWeight(0.0f);
}

void InterestLookAt::OnTriggerStay(Collider& other) {
    if (other.Owner().Tag() != InterestTag)
        return;

    inTrigger = true;
    const Vec3 interest = other.GetTransform().Position();
    aimTarget->SetPosition(
        SmoothDamp(aimTarget->Position(), interest, aimVelocity, AimSmoothTime, Time::Delta()));
    EaseWeight(InterestedWeight);
}

// With two interests inside, the exit of one clears the flag, and the next stay of the other sets
// it again.
void InterestLookAt::OnTriggerExit(Collider& other) {
    if (other.Owner().Tag() == InterestTag)
        inTrigger = false;
}

// Both callers share weightVelocity, so a change of goal carries on from the present pace of the
// weight.
void InterestLookAt::EaseWeight(float weight) {
    float& current = rotConstraintObject->weight;
    current =
        SmoothDamp(current, weight, weightVelocity, interpSmoothness, Time::Delta(), 100.0f * Time::Delta());
}

} // namespace Marovane::Presentation
