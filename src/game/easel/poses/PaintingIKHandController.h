/*
 * Each frame moves a smoothed weight towards armWeight, hands it to the IK constraint and turns
 * the constraint's target by the hand's tilt.
 */
#pragma once

#include "engine/animation/RigConstraint.h"
#include "engine/scene/GameObject.h"
#include "game/easel/poses/HandTilt.h"

namespace Marovane::Easel {

/// Drives a painting arm from the scene, without an actor's messages.
class PaintingIKHandController final : public Component {
public:
    Handle<TwoBoneIKConstraint> ikConst;
    HandTilt hand;
    Vec2 handRotOffset{0.0f};
    float armWeight = 0.0f;
    float smoothWeightSpeed = 0.1f; ///< A frame.
    bool activateForTesting = false;

    static void Describe(TypeBuilder<PaintingIKHandController>& type) {
        type.Field("ikConst", &PaintingIKHandController::ikConst).Required();
        type.Field("hand", &PaintingIKHandController::hand);
        type.Field("handRotOffset", &PaintingIKHandController::handRotOffset);
        type.Field("armWeight", &PaintingIKHandController::armWeight);
        type.Field("smoothWeightSpeed", &PaintingIKHandController::smoothWeightSpeed);
        type.Field("activateForTesting", &PaintingIKHandController::activateForTesting);
    }

private:
    void OnUpdate() override {
        // The step is not scaled by the frame time: at 0.1, going from 0 to 1 takes ten frames at
        // any frame rate.
        smoothedWeight = MoveTowards(smoothedWeight, armWeight, smoothWeightSpeed);
        // The test switch overrides only the output; the smoothed weight moves on underneath and
        // takes over as soon as the switch is off.
        ikConst->weight = activateForTesting ? 1.0f : smoothedWeight;
        ikConst->target->SetLocalEulerAngles(hand.EulerAngles(handRotOffset));
    }

    float smoothedWeight = 0.0f;
};

} // namespace Marovane::Easel
