/*
 * Tests navigation through components in a scene: a surface gathers colliders into ground,
 * obstacles cut holes in it, and agents walk on it and move their objects. The fixture builds the
 * yard from box colliders under one surface, and the helpers ask the global Navigation queries
 * what is ground and whether the gate is open. Where a test steps frames before checking, the
 * change takes effect in the step; the other checks expect it at once. An agent's NextPosition and
 * its object's position are told apart, as they may differ.
 */
#include "Yard.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/RegisterTypes.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RegisterTypes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// Holds up to and including the given distance, and adds the actual position to the failure
// message.
MATCHER_P2(IsWithin, distance, point, "") {
    *result_listener << fmt::format("at {}, {}, {}", arg.x, arg.y, arg.z);
    return glm::distance(arg, point) <= distance;
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Registered before the first component is added, and before the tests name these types in
        // YAML.
        RegisterPhysicsTypes(Types());
        RegisterNavigationTypes(Types());

        yard.AddComponent<NavMeshSurface>();
        for (const Bounds& box : YardBoxes())
            yard.AddComponent<BoxCollider>().SetShape(box.center, box.Size());
    }

    static NavMeshAgent& AddAgent(Vec3 position) {
        GameObject& object = GameObject::Create("Walker");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>([](NavMeshAgent& agent) { agent.radius = 0.3f; });
    }

    // The 0.1 counts in height too, so ground well above or below the point does not pass.
    static bool IsGround(Vec3 position) { return Navigation::SamplePosition(position, 0.1f).has_value(); }

    static NavPathStatus ThroughTheGate() {
        NavPath path;
        Navigation::CalculatePath({0, 0, -3}, {0, 0, 3}, Navigation::AreaMask("Walkable"), path);
        return path.status;
    }

    GameObject& yard = GameObject::Create("Yard");
};

TEST_F(NavigationTest, TheSurfaceTakesOnlyFixedSolidColliders) {
    // The flag says whether the yard's own floor still shows at the spot. The 0.1 high box has its
    // top at 0.05, within IsGround's reach, so it tests the area and not the height.
    const std::pair<const char*, bool> cases[] = {
        {"[!BoxCollider {}]", false},
        {"[!CapsuleCollider {radius: 0.2}]", false},
        {"[!SphereCollider {radius: 4}]", false},
        {"[!BoxCollider {size: [2, 0.1, 2]}, !NavMeshModifier {area: NotWalkable}]", false},
        {"[!BoxCollider {isTrigger: true}]", true},
        {"[!BoxCollider {}, !NavMeshModifier {ignore: true}]", true},
        {"[!BoxCollider {}, !NavMeshAgent {}]", true},
    };
    for (const auto& [components, isGround] : cases) {
        SCOPED_TRACE(components);
        GameObject& thing = SpawnYaml(fmt::format("position: [4, 0, -7]\ncomponents: {}", components));
        thing.SetParent(&yard);
        // Switching the yard off and on builds the ground anew with the child in it. The check in
        // between shows that the ground comes from this surface alone.
        yard.SetActive(false);
        EXPECT_FALSE(IsGround({0, 0, -2}));
        yard.SetActive(true);

        EXPECT_EQ(IsGround({4, 0, -7}), isGround);
        EXPECT_TRUE(IsGround({0, 0, -2}));
        // Removed at once, so that the next case starts from the bare yard.
        thing.DestroyNow();
    }
}

TEST_F(NavigationTest, AMeshColliderIsGroundOnItsFrontEvenWhenMirrored) {
    GameObject& raft = GameObject::Create("Raft", &yard);
    // The turn lays the quad flat. The negative x scale reverses the winding of its triangles, so
    // the front has to be worked out with the mirroring in mind.
    raft.GetTransform().SetLocalPlacement({{20, 0, 0}, FromEuler({90, 0, 0}), {-4, 4, 1}});
    raft.AddComponent<MeshCollider>().SetSharedMesh(Mesh::Quad());
    EXPECT_TRUE(IsGround({20, 0, 0}));
}

TEST_F(NavigationTest, ObstaclesCarveWhileEnabledAndWhereTheyAre) {
    // Spawned at the origin, the box shuts the gate, and both this and disabling it take effect
    // without a step.
    auto& door = SpawnYaml("components: [!NavMeshObstacle {shape: Box, size: [2, 2, 0.1]}]")
                     .RequireComponent<NavMeshObstacle>();
    EXPECT_EQ(ThroughTheGate(), NavPathStatus::Partial);
    door.SetEnabled(false);
    EXPECT_EQ(ThroughTheGate(), NavPathStatus::Complete);

    const Vec3 place(4, 0, -7);
    NavMeshAgent& bystander = AddAgent(place + Vec3(0.1f, 0, 0));
    GameObject& table = SpawnYaml("components: [!NavMeshObstacle {radius: 0.4}]");
    // The table first carves at the origin, in the gate. The complete path further down shows that
    // this hole closes when the table moves away.
    Step();
    table.GetTransform().SetPosition(place);
    Step();

    EXPECT_EQ(ThroughTheGate(), NavPathStatus::Complete);
    // The nearest ground lies beyond the table's radius of 0.4, so 0.45 finds none and 1.0 does.
    EXPECT_FALSE(Navigation::SamplePosition(place, 0.45f));
    EXPECT_TRUE(Navigation::SamplePosition(place, 1.0f));
    // The hole opened under the bystander, which must be moved to its edge and still be able to
    // set out.
    EXPECT_THAT(bystander.GetTransform().Position(), testing::Not(IsWithin(0.45f, place)));
    EXPECT_TRUE(bystander.SetDestination({0, 0, 3}));
}

TEST_F(NavigationTest, AnAgentCarriesAndTurnsItsObjectUnlessToldNotTo) {
    NavMeshAgent& carrier = AddAgent({-3, 0, -3});
    NavMeshAgent& dreamer = AddAgent({-3, 0, -7});
    dreamer.updatePosition = false;
    dreamer.updateRotation = false;

    // The destination is 0.8 above the floor and is brought down onto it.
    ASSERT_TRUE(carrier.SetDestination({3, 0.8f, -3}));
    ASSERT_TRUE(dreamer.SetDestination({3, 0, -7}));
    EXPECT_THAT(carrier.Destination(), IsWithin(0.03f, Vec3(3, 0, -3)));
    StepSeconds(3);

    EXPECT_THAT(carrier.GetTransform().Position(), IsWithin(0.05f, Vec3(3, 0, -3)));
    EXPECT_THAT(carrier.GetTransform().Forward(), IsWithin(0.05f, Axis::right));
    // With both updates off the agent walks all the same, but its object stays exactly where it
    // was.
    EXPECT_THAT(dreamer.NextPosition(), IsWithin(0.05f, Vec3(3, 0, -7)));
    EXPECT_EQ(dreamer.GetTransform().Position(), Vec3(-3, 0, -7));

    // A point far from the mesh and one that is not a number are both refused, and neither leaves
    // a path behind.
    EXPECT_FALSE(carrier.SetDestination({100, 0, 0}));
    EXPECT_FALSE(carrier.SetDestination(Vec3(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_FALSE(carrier.HasPath());
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndARebuiltMeshDoesNotEndIt) {
    NavMeshAgent& agent = AddAgent({0, 0, -8});
    agent.SetDestination({4, 1, 10});
    StepSeconds(1);
    agent.SetStopped(true);
    StepSeconds(1);
    EXPECT_EQ(agent.Velocity(), Vec3(0.0f));
    EXPECT_TRUE(agent.HasPath());

    agent.SetStopped(false);
    // A second surface changes the mesh under way. The agent must arrive without being given its
    // destination again.
    GameObject::Create("Annex").AddComponent<NavMeshSurface>();
    StepSeconds(7);
    EXPECT_THAT(agent.NextPosition(), IsWithin(0.05f, Vec3(4, 1, 10)));
}

TEST_F(NavigationTest, AWrittenVelocitySteersAlongWallsAndThenDiesAway) {
    NavMeshAgent& agent = AddAgent({2, 0, -2});
    for (int frame = 0; frame < 120; ++frame) {
        // Written anew each frame, because a velocity lasts only briefly by itself. In 2 s x goes
        // from 2 to 6, while the wall holds z at about -0.55.
        agent.SetVelocity({2, 0, 2});
        Step();
    }
    EXPECT_THAT(agent.NextPosition(), IsWithin(0.15f, Vec3(6, 0, -0.55f)));

    StepSeconds(0.5);
    EXPECT_EQ(agent.Velocity(), Vec3(0.0f));
}

TEST_F(NavigationTest, WarpingAndRejoiningWorkAcrossBeingSwitchedOff) {
    NavMeshAgent& agent = AddAgent({0, 0, -8});
    // The object stays put, so NextPosition alone tells where the agent is.
    agent.updatePosition = false;
    agent.SetDestination({8, 0, -8});
    StepSeconds(1);
    const Vec3 underWay = agent.NextPosition();

    agent.Owner().SetActive(false);
    Step();
    EXPECT_EQ(agent.Velocity(), Vec3(0.0f));
    // A warp to a point without ground fails and leaves the position as it was, even while the
    // agent is off.
    EXPECT_FALSE(agent.Warp({40, 0, 0}));
    EXPECT_EQ(agent.NextPosition(), underWay);

    // A valid warp is accepted while the object is inactive, lowered from 1.4 to the ground at 1,
    // and kept when the agent rejoins. The old path is gone.
    EXPECT_TRUE(agent.Warp({3, 1.4f, 10}));
    agent.Owner().SetActive(true);
    Step();
    EXPECT_THAT(agent.NextPosition(), IsWithin(0.03f, Vec3(3, 1, 10)));
    EXPECT_FALSE(agent.HasPath());

    // Here the object is moved instead of the agent. On being enabled the agent starts from its
    // object's position, although updatePosition is off.
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({-3, 0, -3});
    agent.SetEnabled(true);
    Step();
    EXPECT_THAT(agent.NextPosition(), IsWithin(0.03f, Vec3(-3, 0, -3)));
}

TEST_F(NavigationTest, AWarpHalfwayOverALinkSticks) {
    SpawnYaml("components: [!NavMeshLink {start: [8, 0, -1], end: [8, 0, 4]}]");
    NavMeshAgent& agent = AddAgent({8, 0, -3});
    agent.SetDestination({8, 0, 6});
    // Past z = 0 the agent is between the link's ends at -1 and 4. The check on x makes sure it is
    // on the link and not on a way round.
    ASSERT_TRUE(StepUntil([&] { return agent.NextPosition().z > 0; }));
    ASSERT_NEAR(agent.NextPosition().x, 8.0f, 0.1f);

    agent.Warp({-3, 0, -3});
    // Two seconds are enough for an unfinished crossing to show itself by pulling the agent back
    // to the link.
    StepSeconds(2);
    EXPECT_THAT(agent.NextPosition(), IsWithin(0.03f, Vec3(-3, 0, -3)));
}

} // namespace
} // namespace Engine
