#pragma once

#include "game/world/regions/RegionShapes.h"

namespace Marovane::Loitering {

/// A box that is crossed, as a doorway is: an actor joins the region by stepping into the box from any side,
/// and leaves it only by stepping out of the box through its front face (local +z). So wherever else it
/// goes, even from inside the box to far away in one step, it stays in the region.
///
/// It has no job form: it needs the actor's last position and whether the actor is already inside, so the
/// tracker asks it on the main thread. Its place is fixed when it is built.
class PortalRegion final : public IRegionVolume {
public:
    PortalRegion(const Mat4& localToWorld, Ref<RegionEntry> region, Vec3 origin, Vec3 size, bool is2DMode);

    RegionId Id() const { return region ? region->Id() : RegionId::Invalid(); }

    bool Contains(const ITrackable& entity, bool isAlreadyInside) const override;

    bool HasJobForm() const override { return false; }
    /// Both throw std::logic_error.
    Created CreateVolume() override;
    BaseVolume UpdateVolume() override;

private:
    Mat4 localToWorld;
    Ref<RegionEntry> region;
    Vec3 origin;
    Vec3 size;
    bool is2DMode;
};

/// One portal, where the object stands when it is created.
class OneWayPortalRegion final : public RegionBehaviour {
public:
    Vec3 origin{0.0f};
    Vec3 size{1.0f};
    bool is2DMode = true; ///< Ignores height.
    bool isEnterable = true;
    bool isExitable = true;

    static void Describe(TypeBuilder<OneWayPortalRegion>& type);

    /// Null before it is created.
    const PortalRegion* Portal() const { return portalRegion ? &*portalRegion : nullptr; }

private:
    void OnCreate() override;
    void RegisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) override;
    void DeregisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) override;

    std::optional<PortalRegion> portalRegion;
};

/// A box split across its middle (local z = 0) into two portals that face each other: the back half's front
/// face is the front half's, turned round. Whoever has passed through is in exactly one of the two regions,
/// the back region after walking through along +z and the front region after walking along -z.
///
/// Both are built where the object stands when it is first enabled. It registers them at once, without
/// waiting for a tracker.
class TwoWayPortalRegion final : public Component {
public:
    Ref<RegionEntry> frontRegion;
    Ref<RegionEntry> backRegion;
    Vec3 origin{0.0f};
    Vec3 size{1.0f};
    bool is2DMode = true;

    static void Describe(TypeBuilder<TwoWayPortalRegion>& type);

    /// Null before it is first enabled.
    const PortalRegion* Front() const { return front ? &*front : nullptr; }
    const PortalRegion* Back() const { return back ? &*back : nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Warns of a missing region, naming this component's type.
    void Register(PortalRegion& portal, const Ref<RegionEntry>& entry, bool add);

    std::optional<PortalRegion> front;
    std::optional<PortalRegion> back;
};

} // namespace Marovane::Loitering
