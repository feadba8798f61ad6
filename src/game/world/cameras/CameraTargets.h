#pragma once

#include "engine/camera/TargetGroup.h"
#include "game/contracts/actors/ActorDefinition.h"

// Objects for cameras to look at.
namespace Marovane::World {

/// Keeps its object in a group while it is enabled.
class VistaneTargetGroupBlender final : public Component {
public:
    Handle<TargetGroup> targetGroup;

    static void Describe(TypeBuilder<VistaneTargetGroupBlender>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Glides to a gallery while its group has members, and otherwise stays with an actor.
class InterpolatedGalleryCameraTarget final : public Component {
public:
    Handle<Transform> galleryTarget;
    Ref<ActorDefinition> actor;
    Handle<TargetGroup> targetGroup;
    float smoothTime = 0.3f;
    float galleryOpenMaxSpeed = 10.0f;
    float galleryClosedMaxSpeed = 10.0f;

    static void Describe(TypeBuilder<InterpolatedGalleryCameraTarget>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    /// False when the actor is not there.
    bool LocateActor();
    void GlideTo(Vec3 goal, float maxSpeed);

    Vec3 passPos{0.0f}; ///< Where the actor last was.
    Vec3 vel{0.0f};
    bool usePass = true;
};

/// Moves `target` behind this object, the further the more squarely this faces -z.
class lookaheadTargetControl final : public Component {
public:
    Handle<Transform> target;
    float maxOffset = 0.0f;

    static void Describe(TypeBuilder<lookaheadTargetControl>& type);

private:
    void OnUpdate() override;

    float offset = 0.0f;
};

} // namespace Marovane::World
