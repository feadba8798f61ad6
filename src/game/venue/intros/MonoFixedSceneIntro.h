#pragma once

#include "game/contracts/venue/ISceneIntro.h"
#include "game/contracts/view/ICameraController.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::VenueFlow {

/// The curtains open on the camera rig beside it, and that is all.
class MonoFixedSceneIntro final : public InjectBehaviour, public ISceneIntro {
public:
    std::optional<Mat4> GetDesiredCameraMatrix() override { return GetTransform().LocalToWorld(); }

    RoutineHandle RunIntro(IVenueCurtains&) override {
        Owner().RequireComponent<ICameraController>().SetActive(true);
        return {};
    }

    RoutineHandle RunOutro(IVenueCurtains&) override { return {}; }

protected:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<ISceneIntro>(this); }
};

} // namespace Marovane::VenueFlow
