#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/physics/Collider.h"
#include "game/actors/emotion/ActorEmotionBroadcaster.h"
#include "game/contracts/actors/ActorDefinition.h"

namespace Engine {
class RigConstraint;
} // namespace Engine

namespace Marovane::Presentation {

enum class UpVectors { Up, Down, Forward, Back, Right, Left };

/// Turns the head of the actor on its object to the nearest of some others who stands in front of it. The
/// head goes back to its animation while the actor shows an emotion.
class HeadLookAtInterestPoint final : public Component {
public:
    bool pauseLookAt = false;

    static void Describe(TypeBuilder<HeadLookAtInterestPoint>& type);

private:
    void OnEnable() override { currentRotation.reset(); }
    void OnStart() override;
    void OnLateUpdate() override;

    Transform* Head();
    std::optional<Vec3> ClosestHead(Vec3 ownHead) const;
    Quat QueryLookAtRotation(const Transform& head, Vec3 otherHead) const;

    Handle<Transform> headJoint;        ///< That of the animator below, if none is given.
    UpVectors upVector = UpVectors::Up; ///< Of the head's parent.
    float range = 0.0f; ///< The radius of a sphere that begins at the head and lies in front of it.
    float speed = 0.0f; ///< In degrees a second.
    float blend = 0.0f;
    float headHeight = 0.0f;   ///< Where others look.
    Vec3 rotationOffset{0.0f}; ///< After a look straight away from the other head.
    std::vector<Ref<ActorDefinition>>
        actorsToLookAt; ///< Those who are not registered at the start are left out.

    Handle<Animator> animator; ///< Whose head is turned, when no head joint is given.
    Handle<Actors::IActorEmotionBroadcaster> emotionBroadcaster;
    std::vector<Handle<HeadLookAtInterestPoint>> actorHeads;
    float speedMod = 1.0f;
    std::optional<Quat> currentRotation;
};

/// Keeps the head of the actor above the animator to its animation while the state runs.
class PauseHeadLookAtDuringState final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { SetPaused(animator, true); }
    void OnStateExit(Animator& animator) override { SetPaused(animator, false); }

private:
    static void SetPaused(const Animator& animator, bool isPaused);
};

/// Draws a rig's aim target to whatever is tagged "Interest" inside the trigger beside it.
class InterestLookAt final : public Component, public ITriggerListener {
public:
    static void Describe(TypeBuilder<InterestLookAt>& type);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnUpdate() override;
    void EaseWeight(float weight);

    Handle<Transform> aimTarget;
    Handle<RigConstraint> rotConstraintObject;
    float interpSmoothness = 0.0f;

    bool inTrigger = false;
    Vec3 aimVelocity{0.0f};
    float weightVelocity = 0.0f;
};

} // namespace Marovane::Presentation
