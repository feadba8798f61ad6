/*
 * Ties a scene object to a walker in the crowd, which it joins whenever one is needed and the mesh
 * is near. BeforeStep hands the walker what was changed from outside, and AfterStep copies its
 * position and heading back to the object. objectPosition holds what was last written, which tells
 * moves by others apart from its own. After a walker is let go, joining again can resume the walk.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/base/Global.h"
#include "engine/base/Rotation.h"
#include "engine/navigation/NavigationWorld.h"

#include <utility>

namespace Engine {
namespace {

constexpr float warpReach = 2.0f;
constexpr float joinReach = 5.0f;

} // namespace

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed);
    type.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    type.Field("acceleration", &NavMeshAgent::acceleration);
    type.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    type.Field("radius", &NavMeshAgent::radius);
    type.Field("height", &NavMeshAgent::height);
    type.Field("avoidanceQuality", &NavMeshAgent::avoidanceQuality);
    type.Field("avoidancePriority", &NavMeshAgent::avoidancePriority);
    type.Field("autoRepath", &NavMeshAgent::autoRepath);
    type.Field("areaMask", &NavMeshAgent::areaMask);
    type.Field("updatePosition", &NavMeshAgent::updatePosition);
    type.Field("updateRotation", &NavMeshAgent::updateRotation);
}

// More than a question: it tries to join the crowd. Far from the mesh or with the crowd full it
// answers false, and the next call tries again.
bool NavMeshAgent::IsOnMesh() {
    NavigationWorld& world = Global<NavigationWorld>();
    const NavMesh& mesh = world.CurrentMesh();
    if (walker || !IsActiveAndEnabled())
        return walker != nullptr;

    // Noted before joining, so that BeforeStep does not take the object's present place for a move
    // by hand.
    objectPosition = GetTransform().Position();
    if (const auto ground = mesh.Nearest(objectPosition, joinReach, areaMask))
        walker = world.CurrentCrowd().Join(*ground, *this);

    // The flag is cleared only once there is a walker, so it survives failed tries and resumes the
    // walk once. An agent that had already arrived does not set off again.
    if (walker && std::exchange(wasWalking, false) && destination)
        walker->WalkTo(*destination);
    return walker != nullptr;
}

Vec3 NavMeshAgent::NextPosition() const {
    return walker ? walker->Position() : lastPosition.value_or(GetTransform().Position());
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    // Keeps the point on the mesh, not the target as given. A failure also forgets the previous
    // destination.
    destination = IsOnMesh() ? walker->WalkTo(target) : std::nullopt;
    return destination.has_value();
}

void NavMeshAgent::ResetPath() {
    // Cleared even without a walker, or the next join could take up the old walk.
    destination.reset();
    if (walker)
        walker->DropPath();
}

void NavMeshAgent::SetVelocity(const Vec3& velocity) {
    if (IsOnMesh())
        walker->SetVelocity(velocity);
}

bool NavMeshAgent::Warp(const Vec3& target) {
    const auto ground = Global<NavigationWorld>().CurrentMesh().Nearest(target, warpReach, areaMask);
    if (!ground)
        return false;

    // All three places are set before IsOnMesh, which may join from the object's position.
    objectPosition = ground->position;
    lastPosition = ground->position;
    GetTransform().SetPosition(ground->position);

    // Before IsOnMesh too, so that joining does not resume the old walk.
    destination.reset();
    if (IsOnMesh())
        walker->PlaceAt(*ground);
    return true;
}

void NavMeshAgent::OnEnable() {
    lastPosition.reset();
    Global<NavigationWorld>().Add(*this);
}

void NavMeshAgent::OnDisable() {
    Global<NavigationWorld>().Remove(*this);
    // Without a destination, a later join does not walk on, even if wasWalking is still set.
    destination.reset();
}

// The caller takes over the walker; the agent itself does not make it leave the crowd.
Crowd::Walker* NavMeshAgent::LetGoOfWalker() {
    if (walker) {
        lastPosition = walker->Position();
        wasWalking = walker->HasPath();
    }
    return std::exchange(walker, nullptr);
}

void NavMeshAgent::BeforeStep() {
    if (!IsOnMesh())
        return;

    const bool wasMovedByHand =
        updatePosition && glm::distance(GetTransform().Position(), objectPosition) > 0.001f;
    // A successful warp also ends the path, so moving the object by hand cancels its walk.
    if (wasMovedByHand)
        Warp(GetTransform().Position());
    walker->isStopped = stopped;
}

void NavMeshAgent::AfterStep(float deltaTime) {
    if (!walker)
        return;

    Transform& transform = GetTransform();
    // An agent at rest does not touch its transform.
    if (updatePosition && objectPosition != walker->Position()) {
        objectPosition = walker->Position();
        transform.SetPosition(objectPosition);
    }

    const Vec3 heading = walker->Velocity();
    // Near standstill the heading means little, so the object keeps its rotation. At 120 degrees a
    // second, a step of 0.02 seconds turns it by at most 2.4 degrees.
    if (updateRotation && glm::length(heading) > 0.1f)
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(heading), angularSpeed * deltaTime));
}

} // namespace Engine
