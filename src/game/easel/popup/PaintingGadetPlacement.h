#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "game/easel/popup/GadgetFlight.h"
#include "game/easel/popup/PaintingGadgetAnimationController.h"

namespace Marovane::Easel {

/// Sets the easel and the gallery table down at the painter's feet while their switches are on, without an
/// actor's messages. One that is left behind shakes, and then flies home into the backpack, switching itself
/// off. The switches, and the backpack, are those of the PaintingGadgetAnimationController on the painter.
class PaintingGadetPlacement final : public Component {
public:
    struct Gadget {
        Handle<Animator> model; ///< With the flag "shake".
        Handle<Transform> centerPivot;
        float delay = 0.0f; ///< The painter stands still for so long before it appears.
        bool turnsWithPainter = false;

        bool isPlaced = false;

        static void Describe(TypeBuilder<Gadget>& type);
    };

    Gadget easel;
    Gadget gallery;
    Handle<NavMeshAgent> painter;
    GadgetFlight flight;
    float maxDistance = 8.0f;

    Handle<Transform> vcam; ///< Active, and among the gadgets, while any is down.
    float smoothTime = 0.3f;
    float maxSpeed = 10.0f;

    static void Describe(TypeBuilder<PaintingGadetPlacement>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void FrameGadgets();
    void FollowSwitch(Gadget& gadget, Toggle& button);
    /// The gadgets are this component's own, and outlive its routines.
    Routine SetDown(Gadget* gadget);
    Routine Recall(Gadget* gadget);

    Handle<PaintingGadgetAnimationController> switches;
    float startSpeed = 0.0f;
    Vec3 vcamVelocity{0.0f};
};

} // namespace Marovane::Easel
