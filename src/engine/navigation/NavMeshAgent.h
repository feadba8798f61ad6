#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Walks the navigation mesh, once a frame between the updates and the late updates.
///
/// While enabled it stands on the mesh near its object; with no mesh there it waits for one. While
/// disabled it is at rest and has no path.
class NavMeshAgent final : public Component, public NavAgentSettings {
public:
    /// With these off it only simulates, and somebody else carries the object after NextPosition.
    bool updatePosition = true;
    bool updateRotation = true;

    static void Describe(TypeBuilder<NavMeshAgent>& type);

    bool IsOnMesh();

    /// Where the simulation has it, or last had it.
    Vec3 NextPosition() const;

    /// Plans at once, to the nearest point of the mesh; the path is partial when that cannot be reached.
    /// False, leaving it without a path, when the agent or the destination is far from the mesh.
    bool SetDestination(const Vec3& target);

    /// Stays after arriving. Before the first destination and after ResetPath, the agent's own position.
    Vec3 Destination() const { return destination.value_or(NextPosition()); }

    /// False again once it has arrived, or has come as near as others standing there let it.
    bool HasPath() const { return walker && walker->HasPath(); }
    NavPathStatus PathStatus() const { return walker ? walker->PathStatus() : NavPathStatus::Invalid; }
    float RemainingDistance() const { return walker ? walker->RemainingDistance() : 0.0f; }
    void ResetPath();

    /// A stopped agent brakes, but keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }

    /// Level, even on a slope. Setting it every frame steers an agent that has no path.
    Vec3 Velocity() const { return walker ? walker->Velocity() : Vec3(0.0f); }
    void SetVelocity(const Vec3& velocity);

    /// What following the path asks for, before avoiding others.
    Vec3 DesiredVelocity() const { return walker ? walker->DesiredVelocity() : Vec3(0.0f); }

    /// Puts the agent, at rest, and its object on the mesh near the point, even while either is switched
    /// off. False, changing nothing, when there is no mesh within two units.
    bool Warp(const Vec3& target);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    Crowd::Walker* LetGoOfWalker();
    void BeforeStep();
    void AfterStep(float deltaTime);

    Crowd::Walker* walker = nullptr;
    std::optional<Vec3> lastPosition;
    std::optional<Vec3> destination;
    Vec3 objectPosition{0.0f}; ///< Where the agent last put its object.
    bool stopped = false;
    bool wasWalking = false; ///< When the mesh was rebuilt under it.
};

} // namespace Engine
