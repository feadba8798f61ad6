#pragma once

#include "engine/camera/CameraStage.h"
#include "engine/physics/Physics.h"
#include "game/contracts/actors/IActor.h"

namespace Marovane::World {

/// Below an actor: while that actor talks, places the camera on a circle about the two speakers and turns it to
/// them. It keeps the camera's bearing, unless one speaker would hide the other, or one of the `obstacles` would
/// stand between the camera and either of them: then it goes round the circle to the nearest bearing from which
/// both are seen. An aim stage beside it has the last word on the turn.
class ConversationTranspose final : public CameraStage {
public:
    float lookBetween = 0.0f; ///< The circle's centre, from this actor at 0 to the other at 1.
    float viewDistance = 10.0f;
    float pitch = 20.0f;      ///< Degrees above the level.
    float minAngle = 30.0f;   ///< The fewest degrees from the line through both speakers.
    float lookHeight = 1.2f;  ///< How high above the circle's centre the camera looks.
    LayerMask obstacles{};    ///< What must never stand between the camera and a speaker. None by default.
    float sightHeight = 1.5f; ///< How high on each speaker the camera must see them: about their faces.
    float clearance = 0.3f;   ///< The room kept about each sight of a speaker.

    static void Describe(TypeBuilder<ConversationTranspose>& type);

    CameraStageKind Stage() const override { return CameraStageKind::Body; }
    bool IsValid() const override { return me && other; }
    void MutateCameraState(CameraState& state, float deltaTime) override;

private:
    void OnCreate() override;

    void OnConversationStart(IActor* partner);
    void OnConversationStop(IActor*) { other = nullptr; }

    /// The level direction from the focus to the camera.
    Vec3 Bearing(Vec3 camera, Vec3 focus) const;

    /// The kept bearing, or the nearest to it round the circle from which no obstacle hides either speaker and
    /// neither hides the other. Where there is none, the one from which they are seen furthest.
    Vec3 SeenBearing(Vec3 kept, Vec3 focus) const;

    /// The share of the way from each speaker out to the camera that is clear, at the least of the two.
    float ClearShare(Vec3 camera) const;

    Vec3 PlaceOn(Vec3 bearing, Vec3 focus) const;

    Handle<IActor> me;
    Handle<IActor> other;
    Vec3 sourceDir{0.0f};
};

} // namespace Marovane::World
