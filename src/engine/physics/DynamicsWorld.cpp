#include "engine/physics/DynamicsWorld.h"

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

/// How far around an awake body the obstacles are brought in, beyond what it can travel in a step.
constexpr double reach = 0.25;

Quat FromBullet(const btQuaternion& rotation) {
    return Quat(static_cast<float>(rotation.w()), static_cast<float>(rotation.x()),
                static_cast<float>(rotation.y()), static_cast<float>(rotation.z()));
}

} // namespace

DynamicsWorld::DynamicsWorld() {
    world.setGravity(btVector3(0.0, -gravity, 0.0));
    FrameLoop::On(FramePhase::FixedStep).Add(this, &DynamicsWorld::Step);
}

// The obstacles are destroyed before the Bullet world, whose destructor still visits the objects
// left in it, so everything is taken out first.
DynamicsWorld::~DynamicsWorld() {
    for (Rigidbody* rigidbody : bodies)
        world.removeRigidBody(&*rigidbody->body->rigid);
    for (Obstacle& obstacle : obstacles)
        world.removeCollisionObject(&obstacle.body->object);
}

void DynamicsWorld::Add(Rigidbody& rigidbody) {
    Rigidbody::Body& body = *rigidbody.body;
    world.addRigidBody(&*body.rigid);
    // The starting pose counts as already taken up, so only a later change is treated as a move
    // from outside.
    body.placedAt = rigidbody.GetTransform().Version();
    body.inWorld = true;
    bodies.push_back(&rigidbody);
}

void DynamicsWorld::Remove(Rigidbody& rigidbody) {
    world.removeRigidBody(&*rigidbody.body->rigid);
    rigidbody.body->inWorld = false;
    std::erase(bodies, &rigidbody);
}

void DynamicsWorld::Step() {
    if (bodies.empty())
        return;

    // A body that something else has moved is taken up where it was put.
    for (Rigidbody* rigidbody : bodies) {
        Rigidbody::Body& body = *rigidbody->body;
        const Transform& transform = rigidbody->GetTransform();
        if (transform.Version() == body.placedAt)
            continue;
        body.rigid->setWorldTransform(ToBullet(transform.Position(), transform.Rotation()));
        body.rigid->setLinearVelocity(btVector3(0.0, 0.0, 0.0));
        body.rigid->setAngularVelocity(btVector3(0.0, 0.0, 0.0));
        // A sleeping body must be woken, or the activity check below could end the step before it
        // falls from its new place.
        body.rigid->activate(true);
        body.placedAt = transform.Version();
    }

    // Once everything rests, a step has nothing to do.
    if (std::ranges::none_of(bodies,
                             [](const Rigidbody* rigidbody) { return rigidbody->body->rigid->isActive(); }))
        return;

    DropLostObstacles();
    BringInObstacles();
    // With zero substeps Bullet advances by the whole given time in one go, without its own
    // accumulator or interpolation.
    world.stepSimulation(Time::fixedStep, 0, Time::fixedStep);

    for (Rigidbody* rigidbody : bodies) {
        Rigidbody::Body& body = *rigidbody->body;
        if (!body.rigid->isActive())
            continue;
        const btTransform& placement = body.rigid->getWorldTransform();
        Transform& transform = rigidbody->GetTransform();
        transform.SetPositionAndRotation(Engine::FromBullet(placement.getOrigin()),
                                         FromBullet(placement.getRotation()));
        // Writing the transform changes its version. Without storing the new one, the next step
        // would take this for an outside move and zero the velocity.
        body.placedAt = transform.Version();
    }
}

void DynamicsWorld::BringInObstacles() {
    CollisionWorld& colliders = Global<CollisionWorld>();
    for (Rigidbody* rigidbody : bodies) {
        const btRigidBody& rigid = *rigidbody->body->rigid;
        if (!rigid.isActive())
            continue;

        btVector3 min;
        btVector3 max;
        rigid.getAabb(min, max);
        // The absolute velocity widens the box on both sides of each axis. If the step were 0.02
        // s, 10 m/s along x would give a travel of 0.2 and a margin of 0.45.
        const btVector3 travel = rigid.getLinearVelocity().absolute() * Time::fixedStep;
        const btVector3 margin = travel + btVector3(reach, reach, reach);
        for (Collider* collider :
             colliders.Within(min - margin, max + margin, {.triggers = Physics::Triggers::Ignore}))
            if (!collider->Owner().GetComponent<Rigidbody>())
                TakeIn(*collider);
    }
}

void DynamicsWorld::TakeIn(Collider& collider) {
    const auto known = std::ranges::find_if(
        obstacles, [&](const Obstacle& obstacle) { return obstacle.collider.Get() == &collider; });
    Obstacle& obstacle =
        known != obstacles.end() ? *known : obstacles.emplace_back(Handle<Collider>(&collider));
    const std::uint32_t version = collider.GetTransform().Version();
    if (obstacle.body && obstacle.shapedAt == version)
        return;

    // It leaves the world before its shape changes, because Bullet keeps a bounding box and
    // contacts made for the old one. No broadphase handle means that it is not in the world.
    if (obstacle.body && obstacle.body->object.getBroadphaseHandle())
        world.removeCollisionObject(&obstacle.body->object);
    if (!obstacle.body)
        obstacle.body = std::make_unique<CollisionBody>();
    obstacle.body->SetShape(collider.WorldShape());
    obstacle.shapedAt = version;
    // A shape that is not solid stays listed with its version but outside the world, so it is not
    // rebuilt until its transform changes.
    if (obstacle.body->IsSolid()) {
        obstacle.body->object.setFriction(0.8);
        world.addCollisionObject(&obstacle.body->object);
    }
}

void DynamicsWorld::DropLostObstacles() {
    std::erase_if(obstacles, [&](Obstacle& obstacle) {
        if (obstacle.collider && obstacle.collider->IsActiveAndEnabled())
            return false;
        // Erasing the entry frees the body, so Bullet must let go of it first. Entries that shift
        // in the vector keep their bodies at the same address.
        if (obstacle.body && obstacle.body->object.getBroadphaseHandle())
            world.removeCollisionObject(&obstacle.body->object);
        return true;
    });
}

} // namespace Engine
