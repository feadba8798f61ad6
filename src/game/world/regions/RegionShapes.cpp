/*
 * Turns boxes, spheres and a camera's view into volumes that a tracker can test actors against.
 * Creation switches a component off and hands it to the activator; once the tracker is available,
 * Activate enables it and its volumes are registered, and disabling takes them out again. A shape
 * answers in two ways: with a volume for the tracker, kept current by UpdateVolume, and with its
 * own test of a single point in Contains.
 */
#include "game/world/regions/RegionShapes.h"

#include "engine/graphics/Camera.h"
#include "game/activation/Activator.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Loitering {

void RegionBehaviour::Describe(TypeBuilder<RegionBehaviour>& type) {
    type.Field("region", &RegionBehaviour::region);
}

bool RegionBehaviour::IsEligibleForActivation() {
    return Inject::Get<IActorRegionChangeTracker>()->IsAvailable();
}

void RegionBehaviour::OnCreate() {
    Activation::Activator::Register(*this, *this, ActivationOrderIdConsts::OrderSystems);
    SetEnabled(false);
}

void RegionBehaviour::OnEnable() {
    // The region is tested first, so a component without one never sets the flag and OnDisable has
    // nothing to take out.
    if (region && !std::exchange(isRegistered, true))
        RegisterVolumes(*Inject::Get<IActorRegionChangeTracker>(), Id());
}

void RegionBehaviour::OnDisable() {
    // When a scene is unloaded, its tracker may go first.
    auto& tracker = *Inject::Get<IActorRegionChangeTracker>();
    // The flag is cleared even when the tracker has gone, so a later enable registers afresh.
    if (std::exchange(isRegistered, false) && tracker.IsAvailable())
        DeregisterVolumes(tracker, Id());
}

void RegionBehaviour::OnDestroy() {
    Activation::Activator::Deregister(*this);
}

void SolidRegion::Describe(TypeBuilder<SolidRegion>& type) {
    type.Base<RegionBehaviour>();
    type.Field("origin", &SolidRegion::origin);
    type.Field("is2DMode", &SolidRegion::is2DMode);
    type.Field("isStaticRegion", &SolidRegion::isStaticRegion);
    type.Field("isEnterable", &SolidRegion::isEnterable);
    type.Field("isExitable", &SolidRegion::isExitable);
}

BaseVolume SolidRegion::UpdateVolume() {
    // Only place and rotation are refreshed; the bounds keep the scale the object had in OnCreate.
    vol.SetPositionRotation(GetTransform().TransformPoint(origin), GetTransform().Rotation());
    return vol;
}

void SolidRegion::OnCreate() {
    RegionBehaviour::OnCreate();
    vol = {.bounds = HalfExtents(), .is2D = is2DMode};
    UpdateVolume();
}

void SolidRegion::RegisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) {
    tracker.RegisterVolume({regionId, this, isEnterable, isExitable});
}

void SolidRegion::DeregisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) {
    tracker.DeregisterVolume({regionId, this, isEnterable, isExitable});
}

void CubeRegion::Describe(TypeBuilder<CubeRegion>& type) {
    type.Base<SolidRegion>();
    type.Field("size", &CubeRegion::size);
}

bool CubeRegion::Contains(const ITrackable& entity, bool) const {
    return CubeVolume(GetTransform(), origin, size, is2DMode).Contains(entity.Position());
}

Vec3 CubeRegion::HalfExtents() const {
    // A size is a full edge: scale 2 and size 3 reach 2 * 3 * 0.5 = 3 to each side.
    return GetTransform().LossyScale() * size * 0.5f;
}

void SphereRegion::Describe(TypeBuilder<SphereRegion>& type) {
    type.Base<SolidRegion>();
    type.Field("radius", &SphereRegion::radius);
}

bool SphereRegion::Contains(const ITrackable& entity, bool) const {
    // Measured in the object's own space, so radius and origin scale with it. 2D mode drops the
    // local height and leaves an endless column: with radius 2, a point at (1, 9, 1) from the
    // origin gives 2 <= 4 and is inside, but in 3D it gives 83 and is outside.
    Vec3 local = GetTransform().InverseTransformPoint(entity.Position()) - origin;
    if (is2DMode)
        local.y = 0.0f;
    return LengthSquared(local) <= radius * radius;
}

Vec3 SphereRegion::HalfExtents() const {
    return Vec3(0.5f * radius * glm::length(GetTransform().LossyScale()));
}

void ViewFrustrumRegion::Describe(TypeBuilder<ViewFrustrumRegion>& type) {
    type.Base<RegionBehaviour>();
    type.Field("farEndDistance", &ViewFrustrumRegion::farEndDistance);
    type.Field("mobileViewportMargin", &ViewFrustrumRegion::mobileViewportMargin);
}

bool ViewFrustrumRegion::Contains(const ITrackable& entity, bool) const {
    const Vec3 seen = Owner().RequireComponent<Camera>().WorldToViewportPoint(entity.Position());
    // The view runs from 0 to 1 on both axes, so a margin of 0.1 accepts 0.1 to 0.9. A negative z
    // lies behind the camera and is refused below.
    const Vec2 fromCenter = glm::abs(Vec2(seen) - 0.5f);
    return seen.z >= 0.0f && seen.z <= farEndDistance &&
           std::max(fromCenter.x, fromCenter.y) <= 0.5f - mobileViewportMargin;
}

BaseVolume ViewFrustrumRegion::UpdateVolume() {
    return FrustVolume::Of(Owner().RequireComponent<Camera>(), farEndDistance, mobileViewportMargin);
}

void ViewFrustrumRegion::RegisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) {
    tracker.RegisterVolume({regionId, this, true, true});
}

void ViewFrustrumRegion::DeregisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) {
    tracker.DeregisterVolume({regionId, this, true, true});
}

} // namespace Marovane::Loitering
