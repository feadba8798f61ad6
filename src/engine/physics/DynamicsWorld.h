#pragma once

// Private to this library: it includes Bullet.

#include "engine/base/Handle.h"
#include "engine/physics/CollisionBody.h"
#include "engine/physics/Rigidbody.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <optional>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

/// What a Rigidbody holds of Bullet.
struct Rigidbody::Body {
    CollisionBody shape; ///< Its collider's shape, where it stood when the body was enabled.
    btCompoundShape compound{false, 1};
    std::optional<btRigidBody> rigid;
    std::uint32_t placedAt = 0; ///< The version of the transform that the body last wrote.
    bool inWorld = false;
};

/// The enabled rigid bodies, and stand-ins of the colliders near them, stepped once a fixed step. Only what
/// lies near a body that is awake is brought in, so a town of colliders costs nothing while its bodies rest.
class DynamicsWorld : public Trackable {
public:
    static constexpr float gravity = 9.81f;

    DynamicsWorld();
    ~DynamicsWorld();

    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

private:
    /// A collider without a body, as the bodies meet it.
    struct Obstacle {
        Handle<Collider> collider;
        std::unique_ptr<CollisionBody> body;
        std::uint32_t shapedAt = 0;
    };

    void Step();
    void BringInObstacles();
    void TakeIn(Collider& collider);
    void DropLostObstacles();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Rigidbody*> bodies;
    std::vector<Obstacle> obstacles; ///< In the order they were met, so that every run solves alike.
};

} // namespace Engine
