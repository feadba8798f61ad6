/*
 * Eases a camera's follow offset towards a wanted one, made of a fixed offset and a limited lead
 * towards the motor's target, and then lets the base Transposer do its work. The settings come
 * from the newest pushed override, or from the component's own when none is pushed. A region
 * modifier on the same object pushes its override when the watched actor enters its region and
 * pops it by id when the actor leaves or the camera looks at something else.
 */
#include "game/world/cameras/TraversalTranspose.h"

#include "game/contracts/world/ActorRegionChangeBroadcasterExts.h"
#include "game/core/injection/Inject.h"

namespace Marovane::World {

using Modifier = TraversalTransposeRegionModifier;

void FollowSettings::Describe(TypeBuilder<FollowSettings>& type) {
    type.Field("followOffset", &FollowSettings::followOffset);
    type.Field("predictionCompensation", &FollowSettings::predictionCompensation);
    type.Field("predictionXMin", &FollowSettings::predictionXMin);
    type.Field("predictionXMax", &FollowSettings::predictionXMax);
    type.Field("predictionYMin", &FollowSettings::predictionYMin);
    type.Field("predictionYMax", &FollowSettings::predictionYMax);
    type.Field("predictionZMin", &FollowSettings::predictionZMin);
    type.Field("predictionZMax", &FollowSettings::predictionZMax);
}

void TraversalTranspose::Describe(TypeBuilder<TraversalTranspose>& type) {
    type.Field("damping", &TraversalTranspose::damping);
    type.Field("followSettings", &TraversalTranspose::followSettings);
    type.Field("interpByDistance", &TraversalTranspose::interpByDistance);
    type.Field("interpSpeed", &TraversalTranspose::interpSpeed);
}

int TraversalTranspose::PushFollowSettingsOverride(const FollowSettings& settings) {
    // The entry holds a copy, so later changes to the caller's settings do not reach it. Counting
    // up before use keeps 0 free, which the region modifier takes to mean that it has nothing
    // pushed.
    followSettingsOverrides.emplace_back(++overrideCounter, settings);
    return overrideCounter;
}

void TraversalTranspose::PopFollowSettingsOverride(int id) {
    // Removes by id and not from the end, since regions may be left in any order: with 1 and 2
    // pushed, popping 1 leaves 2 in force, and popping 2 then brings back the component's own
    // settings. An unknown id changes nothing and is logged.
    if (std::erase_if(followSettingsOverrides, [&](const auto& entry) { return entry.first == id; }) == 0)
        Log::Error("Popping more than is pushed");
}

void TraversalTranspose::MutateCameraState(CameraState& state, float deltaTime) {
    // Asked for each time, since a conversation or a gesture may swap the actor's motor.
    auto* actor = FollowTarget()->Owner().GetComponentInParent<IActor>();
    const auto motor = actor ? actor->GetModules().motor : nullptr;

    // Without a motor or any time passed the offset stays where it is, but the base stage below
    // still runs. It comes last so that it works with this frame's offset.
    if (motor && deltaTime > 0.0f) {
        const Vec3 desired = DesiredOffset(*motor, state.rawOrientation);
        // The speed depends on the distance left. With the default curve and an interpSpeed of 1,
        // an offset 0.5 from its goal moves at 0.5 a second, so by 0.05 in a tenth of a second,
        // and slows as it closes in.
        const float speed = interpByDistance.Evaluate(glm::distance(followOffset, desired)) * interpSpeed;
        followOffset = MoveTowards(followOffset, desired, speed * deltaTime);
    }
    Transposer::MutateCameraState(state, deltaTime);
}

void TraversalTranspose::OnTransitionFromCamera(VirtualCamera*) {
    // Starts at the active offset at once, without easing from a stale one. Any lead is then eased
    // in by the following updates.
    followOffset = ActiveSettings().followOffset;
}

void TraversalTranspose::ForceCameraPosition(Vec3 position, Quat rotation) {
    if (const Transform* target = FollowTarget())
        followOffset = position - target->Position();
    Transposer::ForceCameraPosition(position, rotation);
}

const FollowSettings& TraversalTranspose::ActiveSettings() const {
    return followSettingsOverrides.empty() ? followSettings : followSettingsOverrides.back().second;
}

Vec3 TraversalTranspose::DesiredOffset(const IActorMotor& motor, Quat orientation) const {
    const FollowSettings& settings = ActiveSettings();
    // A motor without a target gives its own position, so the way ahead, and with it the lead, is
    // zero before the limits apply.
    const Vec3 wayAhead = motor.TryGetTarget().value_or(motor.Position()) - motor.Position();
    const Vec3 lead = settings.predictionCompensation * wayAhead;
    const auto along = [&](Vec3 axis, float lowest, float highest) {
        // Limits the lead on one axis alone. With a compensation of 0.5 and a target 6 to the
        // right, the lead is 3, which a predictionXMax of 2 cuts to 2. Limits left at zero allow
        // no lead on that axis.
        return axis * Clamp(glm::dot(lead, axis), lowest, highest);
    };

    const Vec3 right = orientation * Axis::right;
    // Only the lead turns with the camera; followOffset is added as it is. Crossing right with up
    // gives a forward axis that stays level however far the camera is pitched.
    return settings.followOffset + along(right, settings.predictionXMin, settings.predictionXMax) +
           along(Axis::up, settings.predictionYMin, settings.predictionYMax) +
           along(glm::cross(right, Axis::up), settings.predictionZMin, settings.predictionZMax);
}

void Modifier::Describe(TypeBuilder<Modifier>& type) {
    type.Field("region", &Modifier::region);
    type.Field("overrideFollowSettings", &Modifier::overrideFollowSettings);
}

void Modifier::OnEnable() {
    ActorRegionChangeBroadcasterExts::Subscribe(*Inject::Get<IActorRegionChangeBroadcaster>(),
                                                {this, &Modifier::OnActorEnter},
                                                {this, &Modifier::OnActorLeave});
}

void Modifier::OnDisable() {
    // Names the same two callbacks as OnEnable; the pairs must be kept alike.
    ActorRegionChangeBroadcasterExts::Unsubscribe(*Inject::Get<IActorRegionChangeBroadcaster>(),
                                                  {this, &Modifier::OnActorEnter},
                                                  {this, &Modifier::OnActorLeave});
}

void Modifier::OnUpdate() {
    if (!virtualCamera || virtualCamera->lookAt.Get() == currentTarget.Get())
        return;

    // The order matters: Concerns reads currentTarget, so it must be set before the poll, and
    // OnActorEnter ignores an entry while an override is active, so the old one must go first. The
    // poll is there for an actor that was already in the region when the camera turned to it.
    currentTarget = virtualCamera->lookAt;
    DropOverride();
    Inject::Get<IActorRegionChangeBroadcaster>()->PollCurrentState(
        std::bind_front(&Modifier::OnActorEnter, this), false);
}

bool Modifier::Concerns(const IActor& actor, RegionId regionId) const {
    if (!currentTarget || !region || region->Id() != regionId)
        return false;

    // The camera may look at a part of the actor, so the actor is sought upwards from the target
    // and compared by id.
    const auto* watched = currentTarget->Owner().GetComponentInParent<IActor>();
    return watched && watched->Id() == actor.Id();
}

void Modifier::OnActorEnter(IActor& actor, RegionId regionId) {
    // A second entry must not push again: it would overwrite the only id kept here, and the first
    // override could no longer be popped.
    if (activeOverride != 0 || !Concerns(actor, regionId))
        return;

    if (auto* transposer = Owner().GetComponent<TraversalTranspose>())
        activeOverride = transposer->PushFollowSettingsOverride(overrideFollowSettings);
}

void Modifier::OnActorLeave(IActor& actor, RegionId regionId) {
    if (Concerns(actor, regionId))
        DropOverride();
}

void Modifier::DropOverride() {
    auto* transposer = Owner().GetComponent<TraversalTranspose>();
    // Clears the id as it reads it, so a further call finds 0 and pops nothing. OnUpdate relies on
    // this, as it calls here whether or not an override was pushed.
    if (const int id = std::exchange(activeOverride, 0); id != 0 && transposer)
        transposer->PopFollowSettingsOverride(id);
}

} // namespace Marovane::World
