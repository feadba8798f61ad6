/*
 * Gives an object a Bullet body while the component is enabled, built from its own collider, and
 * hands it to DynamicsWorld to step. OnEnable builds and adds the body; OnDisable removes and
 * frees it. Without a usable shape the body stays null and the object is not simulated. Mass,
 * friction and bounciness are read while building, so a later change counts from the next
 * enabling.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass).Range(0.001f, 10000.0f);
    type.Field("friction", &Rigidbody::friction).Range(0.0f, 10.0f);
    type.Field("bounciness", &Rigidbody::bounciness).Range(0.0f, 1.0f);
}

// Defined here because the header only declares Body, and the unique_ptr needs the complete type.
Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    DynamicsWorld* world = FindGlobal<DynamicsWorld>();
    if (body && body->inWorld && world)
        world->Remove(*this);
}

bool Rigidbody::IsSleeping() const {
    return body && body->inWorld && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() {
    Collider* collider = Owner().GetComponent<Collider>();
    const auto shape = collider ? std::optional(collider->WorldShape()) : std::nullopt;
    if (!shape || std::holds_alternative<MeshShape>(*shape)) {
        Log::Warning(
            "[Rigidbody] {} has no box, sphere or capsule collider of its own, so it stays where it is",
            Owner().Name());
        return;
    }

    body = std::make_unique<Body>();
    body->shape.SetShape(*shape);
    if (!body->shape.IsSolid()) {
        Log::Warning("[Rigidbody] {}'s collider has no size, so it stays where it is", Owner().Name());
        body.reset();
        return;
    }

    // The body turns about its object's origin, and its collider may sit off it.
    const Transform& transform = GetTransform();
    const btTransform placement = ToBullet(transform.Position(), transform.Rotation());
    btCollisionShape* part = body->shape.object.getCollisionShape();
    // This gives the collider's pose relative to the object. With the object at (0, 5, 0) and the
    // collider's centre at (0, 6, 0), both unrotated, the child sits at (0, 1, 0).
    body->compound.addChildShape(placement.inverse() * body->shape.object.getWorldTransform(), part);

    btVector3 inertia(0.0, 0.0, 0.0);
    part->calculateLocalInertia(mass, inertia);
    // There is no motion state, so DynamicsWorld reads the pose from the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &body->compound, inertia);
    info.m_startWorldTransform = placement;
    info.m_friction = friction;
    info.m_restitution = bounciness;
    // Without these a ball on a level floor rolls for ever, and nothing ever sleeps.
    info.m_rollingFriction = 0.01;
    info.m_spinningFriction = 0.01;
    info.m_linearDamping = 0.05;
    info.m_angularDamping = 0.2;
    body->rigid.emplace(info);
    body->rigid->setUserPointer(this);
    Global<DynamicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    DynamicsWorld* world = FindGlobal<DynamicsWorld>();
    if (body && body->inWorld && world)
        world->Remove(*this);
    // Freed only after the removal above, since the Bullet world holds a plain pointer to it.
    body.reset();
}

} // namespace Engine
