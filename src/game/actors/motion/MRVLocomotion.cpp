/*
 * Derives three animator parameters from an actor's motion, once a fixed step: a trigger after
 * long rest, a smoothed rate of climb, and a lean that follows acceleration. Climb and
 * acceleration are differences from the height and speed that the previous step stored. Nothing
 * runs until OnStart has found both the actor and the animator.
 */
#include "game/actors/motion/MRVLocomotion.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/actors/IActor.h"

namespace Marovane::Actors {

void MRVLocomotion::Describe(TypeBuilder<MRVLocomotion>& type) {
    type.Field("rotSmoothnessAcc", &MRVLocomotion::rotSmoothnessAcc);
    type.Field("rotSmoothnessHeight", &MRVLocomotion::rotSmoothnessHeight);
    type.Field("idleTimeCap", &MRVLocomotion::idleTimeCap);
}

void MRVLocomotion::OnStart() {
    actor = Owner().GetComponentInParent<IActor>();
    anim = Owner().GetComponent<Animator>();
}

void MRVLocomotion::OnFixedUpdate() {
    if (!actor || !anim)
        return;

    const float speed = glm::length(actor->GetModules().motor->Velocity());
    UpdateLongIdle(speed);
    UpdateHeightSpeed();
    UpdateAcceleration(speed);
}

void MRVLocomotion::UpdateLongIdle(float speed) {
    // Any speed above zero restarts the count, and so does firing, so the trigger comes again and
    // again while the actor stands.
    idleTime = speed > 0.0f ? 0.0f : idleTime + Time::fixedStep;
    if (idleTime <= idleTimeCap)
        return;

    anim->SetTrigger("longIdle");
    idleTime = 0.0f;
}

void MRVLocomotion::UpdateHeightSpeed() {
    const float height = actor->Position().y;
    // A rise of 0.1 within a step of 0.02 is a climb of 5; a sudden change of height, as after a
    // teleport, is held to 10.
    const float climb = Clamp((height - lastHeight) / Time::fixedStep, -10.0f, 10.0f);
    lastHeight = height;

    heightSpeed = SmoothDamp(heightSpeed, climb, interpVelAcc, rotSmoothnessHeight, Time::fixedStep);
    anim->SetFloat("heightSpeed", heightSpeed);
}

void MRVLocomotion::UpdateAcceleration(float speed) {
    constexpr float degreesPerAcceleration = 5.0f;
    const float acceleration = (speed - lastVelocity) / Time::fixedStep;
    lastVelocity = speed;

    // Speeding up gives a negative lean: from 2 to 2.1 within a step of 0.02 is an acceleration of
    // 5, which asks for -25.
    const float wantedLean = -Clamp(acceleration * degreesPerAcceleration, -45.0f, 45.0f);
    lean = SmoothDamp(lean, wantedLean, interpVelAcc, rotSmoothnessAcc, Time::fixedStep);
    anim->SetFloat("acc", lean);
}

} // namespace Marovane::Actors
