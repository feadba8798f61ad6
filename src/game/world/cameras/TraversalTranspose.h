#pragma once

#include "engine/base/Curve.h"
#include "engine/camera/Transposer.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/world/RegionId.h"

namespace Marovane::World {

struct FollowSettings {
    Vec3 followOffset{0.0f};             ///< In world axes.
    float predictionCompensation = 0.0f; ///< The share of the way ahead by which the camera leads.

    // The limits of that lead: to the camera's right, upwards, and along its level forward axis.
    float predictionXMin = 0.0f;
    float predictionXMax = 0.0f;
    float predictionYMin = 0.0f;
    float predictionYMax = 0.0f;
    float predictionZMin = 0.0f;
    float predictionZMax = 0.0f;

    static void Describe(TypeBuilder<FollowSettings>& type);
};

/// Follows an actor at an offset, and leads it towards where it is walking.
class TraversalTranspose final : public Transposer {
public:
    FollowSettings followSettings;
    /// How fast the offset eases, by how far it has to go.
    Curve interpByDistance = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float interpSpeed = 1.0f;

    static void Describe(TypeBuilder<TraversalTranspose>& type);

    Vec3 BaseFollowOffset() const { return followSettings.followOffset; }

    /// The newest override holds. Ids begin at 1.
    int PushFollowSettingsOverride(const FollowSettings& settings);
    void PopFollowSettingsOverride(int id);

    void MutateCameraState(CameraState& state, float deltaTime) override;
    void OnTransitionFromCamera(VirtualCamera* from) override;
    void ForceCameraPosition(Vec3 position, Quat rotation) override;

private:
    void OnCreate() override { followOffset = BaseFollowOffset(); }

    const FollowSettings& ActiveSettings() const;
    Vec3 DesiredOffset(const IActorMotor& motor, Quat orientation) const;

    std::vector<std::pair<int, FollowSettings>> followSettingsOverrides;
    int overrideCounter = 0;
};

/// Beside a TraversalTranspose: changes its settings while the actor that it looks at is in a region.
class TraversalTransposeRegionModifier final : public Component {
public:
    Ref<RegionEntry> region;
    FollowSettings overrideFollowSettings;

    static void Describe(TypeBuilder<TraversalTransposeRegionModifier>& type);

private:
    void OnCreate() override { virtualCamera = &Owner().RequireComponent<VirtualCamera>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool Concerns(const IActor& actor, RegionId regionId) const;
    void OnActorEnter(IActor& actor, RegionId regionId);
    void OnActorLeave(IActor& actor, RegionId regionId);
    void DropOverride();

    Handle<VirtualCamera> virtualCamera;
    Handle<Transform> currentTarget;
    int activeOverride = 0;
};

} // namespace Marovane::World
