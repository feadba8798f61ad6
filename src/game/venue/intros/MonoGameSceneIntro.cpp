/*
 * Chooses and runs the camera sequence for entering or leaving the town, and moves the rig so that
 * its end point matches the player's view. Marshal saves the viewport's pose and on reading passes
 * it to EndAt, so loading has to come before RunIntro. A main character inside the intro house
 * gets the first sequence from the rig's original place; otherwise the saved sequence plays from
 * where the rig was carried.
 */
#include "game/venue/intros/MonoGameSceneIntro.h"

#include "game/contracts/view/IViewport.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/injection/Inject.h"

namespace Marovane::VenueFlow {

void MonoGameSceneIntro::Describe(TypeBuilder<MonoGameSceneIntro>& type) {
    type.Field("firstSequence", &MonoGameSceneIntro::firstSequence).Required();
    type.Field("savedSequence", &MonoGameSceneIntro::savedSequence).Required();
    type.Field("outSequence", &MonoGameSceneIntro::outSequence).Required();
    type.Field("cameraStartPoint", &MonoGameSceneIntro::cameraStartPoint).Required();
    type.Field("fixedCameraStartPoint", &MonoGameSceneIntro::fixedCameraStartPoint).Required();
    type.Field("cameraEndPoint", &MonoGameSceneIntro::cameraEndPoint).Required();
    type.Field("mainCharacter", &MonoGameSceneIntro::mainCharacter);
    type.Field("introHouseRegion", &MonoGameSceneIntro::introHouseRegion);
}

void MonoGameSceneIntro::OnCreate() {
    // Kept because EndAt moves the rig on loading, while the first sequence must play where the
    // rig stood at creation.
    sourceOrigin = Placement::FromMatrix(GetTransform().LocalToWorld());
    registration.Register({MarshalUtil::TypeMisc, MarshalUtil::IdMainCamera}, *this);
}

std::optional<Mat4> MonoGameSceneIntro::GetDesiredCameraMatrix() {
    return (IsInIntroHouse() ? fixedCameraStartPoint : cameraStartPoint)->LocalToWorld();
}

RoutineHandle MonoGameSceneIntro::RunIntro(IVenueCurtains& curtains) {
    if (IsInIntroHouse()) {
        // The handle is stored for IsIntroPlaying; RunOutro keeps none, so an outro does not count
        // as a playing intro.
        intro = RunFirstSequence(curtains);
        return intro;
    }
    if (isContinued)
        firstSequence->CountHutAsLifted();
    intro = savedSequence->Run(curtains);
    return intro;
}

RoutineHandle MonoGameSceneIntro::RunFirstSequence(IVenueCurtains& curtains) {
    GetTransform().SetPositionAndRotation(sourceOrigin.position, sourceOrigin.rotation);
    // Comes after the rig's return, so that the curtains meet the start point at its original
    // place.
    curtains.Warp(fixedCameraStartPoint->LocalToWorld());
    return firstSequence->Run(curtains);
}

RoutineHandle MonoGameSceneIntro::RunOutro(IVenueCurtains& curtains) {
    // The player may have walked on since the last save.
    const auto viewport = Inject::Get<IViewport>();
    EndAt(viewport->Position(), viewport->Rotation());
    curtains.Warp(cameraStartPoint->LocalToWorld());

    return outSequence->Run(curtains);
}

void MonoGameSceneIntro::Marshal(IDataObjectMarshaller& marshal) {
    const auto viewport = Inject::Get<IViewport>();
    // When reading, the values begin as the end point's present pose, which gives EndAt something
    // valid to work with if the stream holds no fields.
    Vec3 position = marshal.IsRead() ? cameraEndPoint->Position() : viewport->Position();
    Quat rotation = marshal.IsRead() ? cameraEndPoint->Rotation() : viewport->Rotation();

    MarshalField(marshal, "position", position);
    MarshalField(marshal, "rotation", rotation);

    if (marshal.IsRead()) {
        EndAt(position, rotation);
        isContinued = marshal.Version() > 0; // A new career is read from an empty stream, of no version.
    }
}

bool MonoGameSceneIntro::IsInIntroHouse() const {
    // With either reference unset the answer is no, and the saved sequence is used.
    return mainCharacter && introHouseRegion &&
           Inject::Get<IActorRegionChangeBroadcaster>()->IsActorInRegion(mainCharacter->Id(),
                                                                         introHouseRegion->Id());
}

void MonoGameSceneIntro::EndAt(Vec3 position, Quat rotation) {
    const Vec3 forward = rotation * Axis::forward;
    // Dropping the vertical part keeps the rig upright, however far the player was looking up or
    // down.
    const Quat yaw = LookRotation({forward.x, 0.0f, forward.z});
    // Must be measured before the rig moves. For an end point at (0, 2, 10) within an unscaled
    // rig, a pose at (5, 3, 20) without yaw puts the rig at (5, 1, 10).
    const Vec3 endWithinRig = GetTransform().InverseTransformPoint(cameraEndPoint->Position());

    GetTransform().SetPositionAndRotation(position - yaw * endWithinRig, yaw);
    // Set last, because turning the rig would turn the end point with it; this restores the pitch
    // that the yaw left out.
    cameraEndPoint->SetRotation(rotation);
}

} // namespace Marovane::VenueFlow
