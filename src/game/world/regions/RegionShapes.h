#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/activation/IActivator.h"
#include "game/contracts/world/IActorRegionChangeTracker.h"
#include "game/world/regions/IRegionVolume.h"

namespace Marovane::Loitering {

/// Adds volumes to a region while it is enabled. It stays switched off until there is a tracker.
class RegionBehaviour : public Component, public IActivateable, public IActivationCondition {
public:
    Ref<RegionEntry> region;

    static void Describe(TypeBuilder<RegionBehaviour>& type);

    RegionId Id() const { return region ? region->Id() : RegionId::Invalid(); }

    void Activate() override { SetEnabled(true); }
    void Deactivate() override { SetEnabled(false); }
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return false; }

protected:
    virtual void RegisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) = 0;
    virtual void DeregisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool isRegistered = false;
};

/// What a box and a sphere share: the tracker tests both as a box, whose size is fixed at creation.
class SolidRegion : public RegionBehaviour, public IRegionVolume {
public:
    Vec3 origin{0.0f};
    bool is2DMode; ///< Ignores height.
    bool isStaticRegion = true;
    bool isEnterable = true;
    bool isExitable = true;

    static void Describe(TypeBuilder<SolidRegion>& type);

    Created CreateVolume() override { return {vol, isStaticRegion}; }
    BaseVolume UpdateVolume() override;

protected:
    explicit SolidRegion(bool is2DMode) : is2DMode(is2DMode) {}

    /// Of the tracker's box, in world units.
    virtual Vec3 HalfExtents() const = 0;

private:
    void OnCreate() override;
    void RegisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) override;
    void DeregisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) override;

    CubVolume vol;
};

class CubeRegion final : public SolidRegion {
public:
    Vec3 size{1.0f};

    CubeRegion() : SolidRegion(true) {}

    static void Describe(TypeBuilder<CubeRegion>& type);

    bool Contains(const ITrackable& entity, bool isAlreadyInside) const override;

private:
    Vec3 HalfExtents() const override;
};

/// A true sphere only for Contains.
class SphereRegion final : public SolidRegion {
public:
    float radius = 1.0f;

    SphereRegion() : SolidRegion(false) {}

    static void Describe(TypeBuilder<SphereRegion>& type);

    bool Contains(const ITrackable& entity, bool isAlreadyInside) const override;

private:
    Vec3 HalfExtents() const override;
};

/// What the camera on the same object sees.
class ViewFrustrumRegion final : public RegionBehaviour, public IRegionVolume {
public:
    float farEndDistance = 0.0f;
    float mobileViewportMargin = 0.0f; ///< The share of the view that is left out at each edge.

    static void Describe(TypeBuilder<ViewFrustrumRegion>& type);

    bool Contains(const ITrackable& entity, bool isAlreadyInside) const override;
    Created CreateVolume() override { return {UpdateVolume(), false}; }
    BaseVolume UpdateVolume() override;

private:
    void RegisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) override;
    void DeregisterVolumes(IActorRegionChangeTracker& tracker, RegionId regionId) override;
};

} // namespace Marovane::Loitering
