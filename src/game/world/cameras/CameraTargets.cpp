/*
 * Steers objects for cameras to aim at, each from its component's own callbacks. One adds its
 * transform to a group when enabled and takes it out when disabled. Another looks its actor up
 * each frame, then makes for the gallery or the actor through one shared glide. The last slides
 * its target along local z according to its own heading.
 */
#include "game/world/cameras/CameraTargets.h"

#include "engine/base/Time.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::World {
namespace {

// At this distance from the actor or beyond, the object jumps instead of gliding: 9.9 away it
// glides, 10 away it is set straight on the actor.
constexpr float LongestGlide = 10.0f;

} // namespace

void VistaneTargetGroupBlender::Describe(TypeBuilder<VistaneTargetGroupBlender>& type) {
    type.Field("targetGroup", &VistaneTargetGroupBlender::targetGroup).Required();
}

void VistaneTargetGroupBlender::OnEnable() {
    if (targetGroup)
        targetGroup->AddMember(GetTransform());
}

void VistaneTargetGroupBlender::OnDisable() {
    if (targetGroup)
        targetGroup->RemoveMember(GetTransform());
}

void InterpolatedGalleryCameraTarget::Describe(TypeBuilder<InterpolatedGalleryCameraTarget>& type) {
    using Self = InterpolatedGalleryCameraTarget;
    type.Field("galleryTarget", &Self::galleryTarget).Required();
    type.Field("actor", &Self::actor).Required();
    type.Field("targetGroup", &Self::targetGroup).Required();
    type.Field("smoothTime", &Self::smoothTime);
    type.Field("galleryOpenMaxSpeed", &Self::galleryOpenMaxSpeed);
    type.Field("galleryClosedMaxSpeed", &Self::galleryClosedMaxSpeed);
}

void InterpolatedGalleryCameraTarget::OnStart() {
    if (LocateActor())
        GetTransform().SetPosition(passPos);
}

void InterpolatedGalleryCameraTarget::OnUpdate() {
    // The result is not needed here: when the actor is not found, passPos keeps its last position
    // and the object makes for that.
    LocateActor();

    if (galleryTarget && targetGroup && !targetGroup->IsEmpty()) {
        GlideTo(galleryTarget->Position(), galleryOpenMaxSpeed);
        usePass = false;
    } else if (!usePass) {
        usePass = true; // It rests for the one frame in which the gallery closes.
    } else if (glm::distance(GetTransform().Position(), passPos) < LongestGlide) {
        GlideTo(passPos, galleryClosedMaxSpeed);
    } else {
        GetTransform().SetPosition(passPos);
    }
}

bool InterpolatedGalleryCameraTarget::LocateActor() {
    const IActor* found = Inject::Get<IActorDictionary>()->FindActor(actor->Id());
    if (found)
        passPos = found->Position();
    return found != nullptr;
}

void InterpolatedGalleryCameraTarget::GlideTo(Vec3 goal, float maxSpeed) {
    // One vel serves both goals, and neither a change of goal nor a jump resets it.
    GetTransform().SetPosition(
        SmoothDamp(GetTransform().Position(), goal, vel, smoothTime, Time::Delta(), maxSpeed));
}

void lookaheadTargetControl::Describe(TypeBuilder<lookaheadTargetControl>& type) {
    type.Field("target", &lookaheadTargetControl::target).Required();
    type.Field("maxOffset", &lookaheadTargetControl::maxOffset);
}

void lookaheadTargetControl::OnUpdate() {
    // This applies the offset worked out in the update before, so the first update puts the target
    // at zero.
    if (target)
        target->SetLocalPosition({0.0f, 0.0f, -offset});

    // A yaw of 180 gives 0 here and the full maxOffset below; a yaw of 135 or 225 gives 45 and
    // half of it; 90 or 270 gives none.
    const float turnFromBackwards = std::abs(GetTransform().EulerAngles().y - 180.0f);
    offset = maxOffset * InverseLerp(90.0f, 0.0f, turnFromBackwards);
}

} // namespace Marovane::World
