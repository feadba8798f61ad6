#pragma once

#include "engine/base/Handle.h"
#include "engine/navigation/Crowd.h"

namespace Engine {

class NavMeshAgent;
class NavMeshLink;
class NavMeshObstacle;
class NavMeshSurface;

/// The enabled navigation components, and the one mesh and crowd that they make. Changes are gathered and
/// worked in when the mesh is next asked for, so a scene that enables a hundred of them builds it once.
class NavigationWorld : public Trackable {
public:
    NavigationWorld();

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);
    void Add(NavMeshLink& link);
    void Remove(NavMeshLink& link);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    const NavMesh& CurrentMesh();
    Crowd& CurrentCrowd();

    /// The frame loop calls this, between the updates and the late updates.
    void Update();

private:
    void CatchUp();
    void Rebuild();
    void Reshape();

    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<NavMeshLink*> links;
    std::vector<NavMeshAgent*> agents;
    bool needsRebuild = true;
    bool needsReshape = false;

    std::optional<NavMesh> mesh;
    std::optional<Crowd> crowd;
};

} // namespace Engine
