#pragma once

#include "engine/camera/CameraStage.h"
#include "game/contracts/actors/IActor.h"

namespace Marovane::World {

/// Below an actor: while that actor talks, places the camera on a circle about the two speakers and turns it to
/// them. It keeps the camera's bearing, unless one speaker would hide the other. An aim stage beside it has the
/// last word on the turn.
class ConversationTranspose final : public CameraStage {
public:
    float lookBetween = 0.0f; ///< The circle's centre, from this actor at 0 to the other at 1.
    float viewDistance = 10.0f;
    float pitch = 20.0f;     ///< Degrees above the level.
    float minAngle = 30.0f;  ///< The fewest degrees from the line through both speakers.
    float lookHeight = 1.2f; ///< How high above the circle's centre the camera looks.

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

    Handle<IActor> me;
    Handle<IActor> other;
    Vec3 sourceDir{0.0f};
};

} // namespace Marovane::World
