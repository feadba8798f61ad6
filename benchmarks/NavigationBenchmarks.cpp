/*
 * Times a crowd crossing a square, the building of a navigation mesh and the switching of one
 * obstacle, all on ground made by BuildSquare. The crossing sets the engine's navigation phase
 * against BareCrowd, which drives DetourCrowd directly over the same mesh. The other two ask for
 * CurrentMesh inside the timed work, so that whatever the change has left to do is counted.
 */
#include "Harness.h"
#include "engine/base/Global.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/FrameLoop.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCrowd.h>

namespace Marovane {
namespace {

constexpr int agentCount = 50;

/// A square with a grid of planters, five units apart.
GameObject& BuildSquare(int side) {
    GameObject& square = GameObject::Create("Square");
    square.AddComponent<NavMeshSurface>();
    square.AddComponent<BoxCollider>().SetShape({0, -0.5f, 0}, Vec3(side, 1, side));
    // For a side of 30, x takes 5, 10, 15, 20 and 25, which puts 25 planters between -10 and 10; a
    // side of 80 gives 225.
    for (int x = 5; x < side; x += 5) {
        for (int z = 5; z < side; z += 5)
            square.AddComponent<BoxCollider>().SetShape(Vec3(x - side / 2, 0, z - side / 2), Vec3(1.5f));
    }
    return square;
}

// Agents stand 7.2 degrees apart on a circle of radius 13. Agent 25 is at 180 degrees, opposite
// agent 0, so a negated place is the far side.
Vec3 PlaceOf(int agent) {
    return AngleAxis(360.0f * static_cast<float>(agent) / agentCount, Axis::up) * Axis::forward * 13.0f;
}

/// DetourCrowd on its own, set up as Crowd sets it up for an agent under way.
class BareCrowd {
public:
    BareCrowd(const NavMesh& mesh, dtCrowd& model) : mesh(mesh) {
        crowd.init(Crowd::capacity, 1.0f, &mesh.Polygons());
        // Slot 0 is the one the agents use, because Cross leaves the avoidance type in its
        // parameters at zero.
        crowd.setObstacleAvoidanceParams(
            0, model.getObstacleAvoidanceParams(static_cast<int>(AvoidanceQuality::High)));
    }

    void Cross(int frames) {
        constexpr dtCrowdAgentParams parameters{
            .radius = 0.3f,
            .height = 2,
            .maxAcceleration = 8,
            .maxSpeed = 3.5f,
            .collisionQueryRange = 2.4f,
            .pathOptimizationRange = 9,
            .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                           DT_CROWD_OPTIMIZE_TOPO,
        };
        for (int i = 0; i < agentCount; ++i) {
            const NavPoint target = mesh.Nearest(-PlaceOf(i), 2).value();
            // addAgent takes the lowest free slot. The slots below i were filled in this loop and
            // i has just been freed, so the new agent gets index i, which requestMoveTarget relies
            // on.
            crowd.removeAgent(i);
            crowd.addAgent(glm::value_ptr(PlaceOf(i)), &parameters);
            crowd.requestMoveTarget(i, target.polygon, glm::value_ptr(target.position));
        }

        for (int frame = 0; frame < frames; ++frame)
            crowd.update(1.0f / 60, nullptr);
    }

private:
    const NavMesh& mesh;
    dtCrowd crowd;
};

/// Five seconds in which a ring of people walk to the far side, all through the middle.
void CrowdCrossing(benchmark::State& state) {
    constexpr int frames = 300;
    Bench::Stage stage;
    Window::SkipDrawing(true);
    BuildSquare(30);

    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < agentCount; ++i) {
        agents.push_back(&GameObject::Create("Walker").AddComponent<NavMeshAgent>());
        agents.back()->radius = 0.3f;
    }
    Bench::Stage::Step();

    // Raising this one phase keeps drawing and the rest of a frame out of the comparison.
    const auto frame = [] { FrameLoop::On(FramePhase::Navigation).Raise(); };
    const auto cross = [&] {
        // Each run starts again from the ring, as BareCrowd does by adding its agents anew;
        // otherwise later runs would have no way to go.
        for (int i = 0; i < agentCount; ++i) {
            agents[i]->Warp(PlaceOf(i));
            agents[i]->SetDestination(-PlaceOf(i));
        }
        for (int i = 0; i < frames; ++i)
            frame();
    };

    NavigationWorld& world = Global<NavigationWorld>();
    BareCrowd bare(world.CurrentMesh(), world.CurrentCrowd().Steering());
    Bench::ReportRatio(state, cross, [&] { bare.Cross(frames); });
    Bench::ReportAllocations(state, frame);
    Bench::Time(state, cross);
}

void BuildTown(benchmark::State& state) {
    Bench::Stage stage;
    auto& surface = BuildSquare(80).RequireComponent<NavMeshSurface>();
    Bench::Time(state, [&] {
        surface.SetEnabled(false);
        surface.SetEnabled(true);
        Global<NavigationWorld>().CurrentMesh();
    });
}

void SwitchObstacle(benchmark::State& state) {
    Bench::Stage stage;
    BuildSquare(80);
    auto& obstacle = GameObject::Create("Table").AddComponent<NavMeshObstacle>();
    // Planters stand at multiples of five, so this is the middle of the gap between four of them.
    obstacle.center = {2.5f, 0, 2.5f};
    // The town is built before the timing starts, so the first switch does not pay for it.
    Global<NavigationWorld>().CurrentMesh();

    Bench::Time(state, [&] {
        // Switching on and off alternate, so the figure is a mean of both.
        obstacle.SetEnabled(!obstacle.IsEnabled());
        Global<NavigationWorld>().CurrentMesh();
    });
}

MAROVANE_BENCHMARK("Navigation/Crowd", CrowdCrossing);
MAROVANE_BENCHMARK("Navigation/BuildTown", BuildTown);
MAROVANE_BENCHMARK("Navigation/SwitchObstacle", SwitchObstacle);

} // namespace
} // namespace Marovane
