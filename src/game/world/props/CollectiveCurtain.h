#pragma once

#include "engine/physics/Collider.h"

namespace Marovane::World {

/// Rises out of the way while the player is inside a building.
class CollectiveCurtain final : public Component {
public:
    float timeToMove = 3.0f;
    float raisedHeight = 8.0f; ///< Above where it stands on the ground, high enough to be out of the picture.

    static void Describe(TypeBuilder<CollectiveCurtain>& type);

    /// The one created last, or null.
    static CollectiveCurtain* Latest();

    /// Starts the move from its beginning.
    void SetPlayerInside(bool value);

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool playerInside = false;
    float currentTime = 0.0f;
};

/// On a trigger collider: moves the latest curtain as the object tagged "Player" comes and goes.
class VirtualCameraLocationModifier final : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace Marovane::World
