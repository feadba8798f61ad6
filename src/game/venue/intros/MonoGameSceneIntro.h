#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/world/RegionId.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/saving/Marshallable.h"
#include "game/venue/intros/IntroSequences.h"

namespace Marovane::VenueFlow {

/// The intro of the town. It saves the view with the career, and carries its whole rig there on loading, so
/// that the camera comes to rest where the player was looking.
class MonoGameSceneIntro final : public InjectBehaviour, public ISceneIntro, public IMarshalable {
public:
    static void Describe(TypeBuilder<MonoGameSceneIntro>& type);

    std::optional<Mat4> GetDesiredCameraMatrix() override;
    RoutineHandle RunIntro(IVenueCurtains& curtains) override;
    RoutineHandle RunOutro(IVenueCurtains& curtains) override;
    bool IsIntroPlaying() const override { return intro.IsRunning(); }

    void Marshal(IDataObjectMarshaller& marshal) override;

protected:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<ISceneIntro>(this); }
    void OnCreate() override;
    void OnDestroy() override { registration.Clear(); }

private:
    RoutineHandle RunFirstSequence(IVenueCurtains& curtains);
    bool IsInIntroHouse() const;

    /// Puts the end point at the pose. The rig turns about the vertical alone.
    void EndAt(Vec3 position, Quat rotation);

    Handle<FirstIntroSequence> firstSequence;
    Handle<IntroSequence> savedSequence;
    Handle<IntroSequence> outSequence;
    Handle<Transform> cameraStartPoint;
    Handle<Transform> fixedCameraStartPoint;
    Handle<Transform> cameraEndPoint;
    Ref<ActorDefinition> mainCharacter;
    Ref<RegionEntry> introHouseRegion;

    RoutineHandle intro;
    bool isContinued = false; ///< The career was read from its slot, rather than begun.
    Placement sourceOrigin;
    Saving::MarshalRegistration registration;
};

} // namespace Marovane::VenueFlow
