#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Marovane {
class IActor;
}

namespace Marovane::Actors {

/// Sits on an actor's model, and feeds its animator's "longIdle", "heightSpeed" and "acc".
class MRVLocomotion final : public Component {
public:
    float rotSmoothnessAcc = 0.2f;
    float rotSmoothnessHeight = 0.2f;
    float idleTimeCap = 10.0f; ///< Seconds of standing still between two long idles.

    static void Describe(TypeBuilder<MRVLocomotion>& type);

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    void UpdateLongIdle(float speed);
    void UpdateHeightSpeed();
    void UpdateAcceleration(float speed);

    Handle<IActor> actor;
    Handle<Animator> anim;
    float idleTime = 0.0f;
    float lastHeight = 0.0f;
    float heightSpeed = 0.0f;
    float lastVelocity = 0.0f;
    float lean = 0.0f;
    float interpVelAcc = 0.0f; ///< Both smoothings share it.
};

} // namespace Marovane::Actors
