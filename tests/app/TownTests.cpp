#include "engine/graphics/Renderer.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/world/cameras/TraversalTranspose.h"
#include "game/world/homes/Home.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"

namespace Marovane {
namespace {

class Town : public EngineTest {
protected:
    Town() {
        StageTheGame();
        SpawnYaml("{template: town/Scenery}");
        Step();
    }

    static GameObject& Authored(const char* key) { return Assets::Load<Template>(key)->Root(); }

    static bool CanWalkTo(Vec3 goal) {
        const Vec3 start = Authored("town/People").FindChild("Player")->GetTransform().Position();
        NavPath path;
        return Navigation::CalculatePath(start, goal, ~0u, path) &&
               glm::distance(path.corners.back(), goal) < 0.3f;
    }
};

TEST_F(Town, EveryHomeAndPlaceCanBeWalkedTo) {
    for (const auto* home : Authored("town/Places").GetComponentsInChildren<World::Home>())
        EXPECT_TRUE(CanWalkTo(home->GetTransform().Position())) << home->Owner().Name();

    EXPECT_TRUE(CanWalkTo({28, 0, 7})) << "the studio";
    EXPECT_TRUE(CanWalkTo({3, 0.45f, 25})) << "the pier's end, up its steps";
    EXPECT_TRUE(CanWalkTo({-29, 0, -2})) << "the west gate";
    EXPECT_FALSE(CanWalkTo({0, 0, 3.5f})) << "the fountain";
    EXPECT_FALSE(CanWalkTo({-3, 0, 20})) << "the lake";
}

TEST_F(Town, HasNoIslandsAndTheFollowCameraStaysOutOfItsWalls) {
    const auto& rig = Authored("town/FollowCamera/Rig").RequireComponent<World::TraversalTranspose>();

    int points = 0;
    for (float x = -40; x < 40; x += 0.7f) {
        for (float z = -12; z < 30; z += 0.7f) {
            const auto ground = Navigation::SamplePosition({x, 0, z}, 0.3f);
            if (!ground)
                continue;

            ++points;
            EXPECT_TRUE(CanWalkTo(*ground)) << x << ", " << z;
            const Vec3 eye = *ground + rig.BaseFollowOffset();
            EXPECT_FALSE(Physics::Raycast({eye, -Axis::up}, eye.y - 4.5f)) << x << ", " << z;
        }
    }
    EXPECT_GT(points, 1000);
}

// The shadows of what is marked static are drawn once and kept: one of them that moves has them all drawn again.
TEST_F(Town, NothingMarkedStaticMoves) {
    for (const char* part : {"items/Providers", "people/Providers", "town/Providers", "town/Toys/Table",
                             "town/Angling", "town/Clicker", "town/Cat", "town/Places", "town/Mossback/Islet",
                             "town/Mural/Wall", "studio/Interior", "gallery/Corner"})
        SpawnYaml(fmt::format("{{template: {}}}", part));
    StepSeconds(1);

    std::vector<std::pair<Handle<Renderer>, Mat4>> placed;
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->isStatic)
            placed.emplace_back(renderer, renderer->GetTransform().LocalToWorld());
    }
    StepSeconds(4);

    for (const auto& [renderer, matrix] : placed) {
        if (renderer)
            EXPECT_EQ(renderer->GetTransform().LocalToWorld(), matrix) << renderer->Owner().Name();
    }
    EXPECT_GT(placed.size(), 100u);
}

} // namespace
} // namespace Marovane
