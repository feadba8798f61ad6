/*
 * Keeps the lists of enabled components and brings the mesh and crowd up to date with them. Add
 * and Remove mostly just set a flag: surfaces ask for a rebuild, obstacles and links for a cheaper
 * reshape. CatchUp does the work before the mesh or crowd is handed out and before each frame's
 * crowd step. As needsRebuild starts out true, both exist after the first CatchUp.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/FrameLoop.h"

#include <utility>

namespace Engine {

NavigationWorld::NavigationWorld() {
    FrameLoop::On(FramePhase::Navigation).Add(this, &NavigationWorld::Update);
}

void NavigationWorld::Add(NavMeshSurface& surface) {
    surfaces.push_back(&surface);
    needsRebuild = true;
}

void NavigationWorld::Remove(NavMeshSurface& surface) {
    std::erase(surfaces, &surface);
    needsRebuild = true;
}

void NavigationWorld::Add(NavMeshObstacle& obstacle) {
    obstacles.push_back(&obstacle);
    needsReshape = true;
}

void NavigationWorld::Remove(NavMeshObstacle& obstacle) {
    std::erase(obstacles, &obstacle);
    needsReshape = true;
}

void NavigationWorld::Add(NavMeshLink& link) {
    links.push_back(&link);
    needsReshape = true;
}

void NavigationWorld::Remove(NavMeshLink& link) {
    std::erase(links, &link);
    needsReshape = true;
}

void NavigationWorld::Add(NavMeshAgent& agent) {
    agents.push_back(&agent);
}

void NavigationWorld::Remove(NavMeshAgent& agent) {
    // The walker lives in the crowd, so it has to leave before its agent is forgotten.
    if (Crowd::Walker* walker = agent.LetGoOfWalker())
        crowd->Leave(*walker);
    std::erase(agents, &agent);
}

const NavMesh& NavigationWorld::CurrentMesh() {
    CatchUp();
    return *mesh;
}

Crowd& NavigationWorld::CurrentCrowd() {
    CatchUp();
    return *crowd;
}

void NavigationWorld::Update() {
    // Moving an obstacle sets no flag, so each one is asked here once a frame.
    for (const NavMeshObstacle* obstacle : obstacles)
        needsReshape |= obstacle->HasLeftItsCarving();
    CatchUp();

    for (NavMeshAgent* agent : agents)
        agent->BeforeStep();
    crowd->Update(Time::Delta());
    for (NavMeshAgent* agent : agents)
        agent->AfterStep(Time::Delta());
}

void NavigationWorld::CatchUp() {
    // A rebuild ends in a reshape of its own, so one of the two is enough.
    if (std::exchange(needsRebuild, false))
        Rebuild();
    else if (needsReshape)
        Reshape();
}

void NavigationWorld::Rebuild() {
    NavGeometry geometry;
    for (const NavMeshSurface* surface : surfaces)
        surface->AddGeometry(geometry);

    // Walkers belong to the old crowd, and the crowd is built on the old mesh. So agents let go
    // first, then the crowd goes, and only then is the mesh replaced.
    for (NavMeshAgent* agent : agents)
        agent->LetGoOfWalker();
    crowd.reset();

    mesh.emplace(std::move(geometry), surfaces.empty() ? NavBuildSettings() : surfaces.front()->settings);
    crowd.emplace(*mesh);
    Reshape();
}

void NavigationWorld::Reshape() {
    needsReshape = false;

    std::vector<NavCarving> carvings;
    for (NavMeshObstacle* obstacle : obstacles)
        carvings.push_back(obstacle->Carve());

    std::vector<NavConnection> connections;
    for (const NavMeshLink* link : links)
        connections.push_back(link->Connection());

    // The crowd needs to recover only if the mesh reports a change.
    if (mesh->Reshape(carvings, connections))
        crowd->Recover();
}

} // namespace Engine
