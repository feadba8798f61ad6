/*
 * Decides who is in a region from how actors step through a box, and registers such boxes with the
 * tracker. PortalRegion compares an entity's last two positions with its box, and the two
 * components build portals from their transform. The tracker is given a pointer to a portal held
 * in the component, so the portal has to stay in place from registration until deregistration.
 */
#include "game/world/regions/PortalRegions.h"

#include "engine/scene/Transform.h"
#include "engine/scene/data/TypeInfo.h"
#include "game/core/injection/Inject.h"

#include <stdexcept>

namespace Marovane::Loitering {

PortalRegion::PortalRegion(const Mat4& localToWorld, Ref<RegionEntry> region, Vec3 origin, Vec3 size,
                           bool is2DMode)
    : localToWorld(localToWorld), region(std::move(region)), origin(origin), size(size), is2DMode(is2DMode) {}

bool PortalRegion::Contains(const ITrackable& entity, bool isAlreadyInside) const {
    const CubeVolume box(localToWorld, origin, size, is2DMode);

    // Beyond the box's bounding sphere the local z reads 0, so a far jump never counts as leaving.
    float zNow = 0.0f;
    const bool nowInside = box.Contains(entity.Position(), &zNow);
    // A step is the way covered between two updates of the entity, which may be many frames. With
    // a size.z of 1, stepping from the box to a zNow of 0.6 leaves, and to one of -0.6 does not.
    const bool steppedOutOfTheFront =
        isAlreadyInside && box.Contains(entity.LastPosition()) && !nowInside && zNow >= size.z / 2.0f;
    if (steppedOutOfTheFront)
        return false;
    // Whoever walked out by a side is still inside. To leave, it must come back into the box and
    // then step out of the front, since the last position has to be in the box.
    return isAlreadyInside || nowInside;
}

IRegionVolume::Created PortalRegion::CreateVolume() {
    throw std::logic_error("A portal has no job form: the tracker must ask it on the main thread.");
}

BaseVolume PortalRegion::UpdateVolume() {
    throw std::logic_error("A portal has no job form: the tracker must ask it on the main thread.");
}

void OneWayPortalRegion::Describe(TypeBuilder<OneWayPortalRegion>& type) {
    type.Base<RegionBehaviour>();
    type.Field("origin", &OneWayPortalRegion::origin);
    type.Field("size", &OneWayPortalRegion::size);
    type.Field("is2DMode", &OneWayPortalRegion::is2DMode);
    type.Field("isEnterable", &OneWayPortalRegion::isEnterable);
    type.Field("isExitable", &OneWayPortalRegion::isExitable);
}

void OneWayPortalRegion::OnCreate() {
    RegionBehaviour::OnCreate();
    // RegisterVolumes takes the portal's address without a check, so the portal must be built
    // before the volumes are registered.
    portalRegion.emplace(GetTransform().LocalToWorld(), region, origin, size, is2DMode);
}

void OneWayPortalRegion::RegisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) {
    tracker.RegisterVolume({regionId, &*portalRegion, isEnterable, isExitable});
}

void OneWayPortalRegion::DeregisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) {
    tracker.DeregisterVolume({regionId, &*portalRegion, isEnterable, isExitable});
}

void TwoWayPortalRegion::Describe(TypeBuilder<TwoWayPortalRegion>& type) {
    type.Field("frontRegion", &TwoWayPortalRegion::frontRegion);
    type.Field("backRegion", &TwoWayPortalRegion::backRegion);
    type.Field("origin", &TwoWayPortalRegion::origin);
    type.Field("size", &TwoWayPortalRegion::size);
    type.Field("is2DMode", &TwoWayPortalRegion::is2DMode);
}

void TwoWayPortalRegion::OnEnable() {
    // Each half is half as deep and centred a quarter of the depth behind the middle. With origin
    // 0 and a size.z of 4, the front box is centred at z = -1 and runs from -2 to 0, so its front
    // face lies on the middle plane.
    const Vec3 halfOrigin = origin - Vec3(0.0f, 0.0f, size.z / 4.0f);
    const Vec3 halfSize(size.x, size.y, size.z / 2.0f);
    const Mat4 frontToWorld = GetTransform().LocalToWorld();
    // Multiplying on the right turns the box about the object's own up axis before it is placed in
    // the world. In the example above the back box then runs from 0 to 2, with its front face on
    // the same plane.
    const Mat4 backToWorld = frontToWorld * glm::mat4_cast(AngleAxis(180.0f, Axis::up));
    // Later enables reuse the first pair, so the tracker gets the same pointers, and moving the
    // object in between does not move the portals.
    if (!front)
        front.emplace(frontToWorld, frontRegion, halfOrigin, halfSize, is2DMode);
    if (!back)
        back.emplace(backToWorld, backRegion, halfOrigin, halfSize, is2DMode);

    Register(*front, frontRegion, true);
    Register(*back, backRegion, true);
}

void TwoWayPortalRegion::OnDisable() {
    // Both portals are used without a check, which relies on OnEnable having run first.
    Register(*front, frontRegion, false);
    Register(*back, backRegion, false);
}

void TwoWayPortalRegion::Register(PortalRegion& portal, const Ref<RegionEntry>& entry, bool add) {
    // A half without a region is left out, and the other half still works.
    if (!entry) {
        Log::Warning("No Region Assigned on {}", GetType().id.Name());
        return;
    }

    auto& tracker = *Inject::Get<IActorRegionChangeTracker>();
    const RegionVolumeConfig config{entry->Id(), &portal, true, true};
    if (add)
        tracker.RegisterVolume(config);
    else
        tracker.DeregisterVolume(config);
}

} // namespace Marovane::Loitering
