#pragma once

#include "engine/scene/GameObject.h"

#include <memory>

namespace Engine {

class DynamicsWorld;

/// Falls under gravity, tumbles and comes to rest on the colliders of the scenes. Its shape is the box,
/// sphere or capsule collider on its own object, as it stands when the body is enabled. Once a fixed step it
/// moves its transform; a transform moved by anything else puts the body there, at a standstill, to fall on
/// from there. A body at rest stays put until something knocks it. Bodies push each other, but a collider
/// without a body is never pushed.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;       ///< Kilograms.
    float friction = 0.6f;   ///< 0 slides for ever.
    float bounciness = 0.1f; ///< 1 bounces back as high as it fell.

    static void Describe(TypeBuilder<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    /// At rest: nothing has moved it for a while, and the world no longer steps it.
    bool IsSleeping() const;

private:
    friend class DynamicsWorld;
    struct Body;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Body> body;
};

} // namespace Engine
