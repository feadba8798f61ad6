/*
 * Drops rigid bodies onto a shared floor and checks where they come to rest, how a stacked body
 * behaves once it is moved, and what becomes of bodies that cannot tumble. The fixture registers
 * the physics types before it spawns the floor, whose YAML names a collider type. The tests then
 * step the engine until their bodies sleep, or for a set time, and read the transforms.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

class RigidbodyTest : public EngineTest {
protected:
    RigidbodyTest() {
        RegisterPhysicsTypes(Types());
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 and resting heights
        // count from there.
        SpawnYaml("{name: Floor, position: [0, -0.5, 0], components: [!BoxCollider {size: [20, 1, 20]}]}");
    }
};

TEST_F(RigidbodyTest, EachShapeFallsAndComesToRestOnTheFloor) {
    // A centred box of 0.4 rests with its origin at 0.2; raised by 0.2 within its object, its
    // underside is at the origin, which then rests at 0.
    const struct {
        const char* collider;
        float restingHeight; ///< Of the object's origin.
    } cases[] = {
        {"!BoxCollider {size: 0.4}", 0.2f},
        {"!BoxCollider {center: [0, 0.2, 0], size: 0.4}", 0.0f},
        {"!SphereCollider {radius: 0.1}", 0.1f},
        {"!CapsuleCollider {radius: 0.1, height: 0.6}", 0.1f}, // It topples and lies on its side.
    };
    std::vector<GameObject*> things;
    // The objects start at x = -3, -1, 1 and 3, and the tilt of 10 degrees keeps the boxes from
    // landing flat.
    for (int i = 0; i < std::ssize(cases); ++i)
        things.push_back(&SpawnYaml(
            fmt::format("{{position: [{}, 2, 0], rotation: [0, 0, 10], components: [{}, !Rigidbody {{}}]}}",
                        i * 2 - 3, cases[i].collider)));

    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::all_of(
            things, [](GameObject* thing) { return thing->GetComponent<Rigidbody>()->IsSleeping(); });
    })) << "something never came to rest";
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Vec3 position = things[i]->GetTransform().Position();
        EXPECT_NEAR(position.y, cases[i].restingHeight, 0.02f) << cases[i].collider;
        EXPECT_NEAR(position.x, i * 2 - 3, 0.5f) << cases[i].collider << " went off sideways";
    }
}

TEST_F(RigidbodyTest, BodiesStackAndAMovedOneFallsFromWhereItWasPut) {
    GameObject& lower =
        SpawnYaml("{position: [0, 1, 0], components: [!BoxCollider {size: 0.5}, !Rigidbody {mass: 4}]}");
    GameObject& upper =
        SpawnYaml("{position: [0, 2, 0], components: [!BoxCollider {size: 0.5}, !Rigidbody {}]}");
    const auto resting = [&] {
        return lower.GetComponent<Rigidbody>()->IsSleeping() && upper.GetComponent<Rigidbody>()->IsSleeping();
    };
    ASSERT_TRUE(StepUntil(resting));
    EXPECT_NEAR(lower.GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(upper.GetTransform().Position().y, 0.75f, 0.02f) << "it should lie on the lower box";

    // Both bodies are asleep here, so the move has to reach the simulation and set upper falling
    // again.
    upper.GetTransform().SetPosition({5, 3, 0});
    Step();
    EXPECT_GT(upper.GetTransform().Position().x, 4.9f) << "it went back to where it had lain";
    ASSERT_TRUE(StepUntil(resting));
    EXPECT_NEAR(upper.GetTransform().Position().x, 5.0f, 0.02f);
    EXPECT_NEAR(upper.GetTransform().Position().y, 0.25f, 0.02f);
}

TEST_F(RigidbodyTest, ABodyWithoutAShapeThatCanTumbleSaysSoAndStaysPut) {
    GameObject& hollow = GameObject::Create("Hollow");
    hollow.GetTransform().SetPosition({0, 2, 0});
    hollow.AddComponent<MeshCollider>().SetSharedMesh(Mesh::Quad());
    hollow.AddComponent<Rigidbody>();
    std::vector<GameObject*> things{
        &hollow, &SpawnYaml("{name: Bare, position: [0, 2, 0], components: [!Rigidbody {}]}"),
        &SpawnYaml("{name: Flat, position: [0, 2, 0], components: [!BoxCollider {size: 0}, !Rigidbody {}]}")};

    StepSeconds(0.5);
    for (GameObject* thing : things) {
        // Compared exactly, because even a slight fall would be wrong.
        EXPECT_EQ(thing->GetTransform().Position().y, 2.0f) << thing->Name();
        EXPECT_FALSE(thing->GetComponent<Rigidbody>()->IsSleeping());
        // One warning for the whole half second: it must not be repeated at each step.
        EXPECT_EQ(log.Take(LogLevel::Warning, "[Rigidbody] " + thing->Name()), 1) << thing->Name();
    }
}

} // namespace
} // namespace Engine
