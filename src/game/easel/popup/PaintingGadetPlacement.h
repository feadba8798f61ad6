#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/controls/Toggle.h"
#include "game/easel/popup/GadgetFlight.h"

namespace Marovane::Easel {

/// Sets gadgets down at the painter's feet while their switches are on, without an actor's messages. One that
/// is left behind shakes, and then flies home.
class PaintingGadetPlacement final : public Component {
public:
    struct Gadget {
        Handle<Toggle> button;
        Handle<Animator> model; ///< With the flag "shake".
        Handle<Transform> centerPivot;
        std::string outTrigger; ///< For the painter's animator.
        float delay = 0.0f;     ///< The painter stands still for so long before it appears.
        bool turnsWithPainter = false;

        bool isPlaced = false;

        static void Describe(TypeBuilder<Gadget>& type);
    };

    std::vector<Gadget> gadgets;
    Handle<NavMeshAgent> painter;
    Handle<Animator> painterAnimator;
    Handle<Transform> backpack;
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
    void FollowSwitch(Gadget& gadget);
    Routine SetDown(Gadget gadget);
    Routine Recall(Gadget gadget);

    float startSpeed = 0.0f;
    Vec3 vcamVelocity{0.0f};
};

} // namespace Marovane::Easel
