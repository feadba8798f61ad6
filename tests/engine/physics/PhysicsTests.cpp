/*
 * Checks ray, sphere and capsule queries against colliders in a live scene, and the trigger events
 * that come with fixed steps. The fixture's helpers create objects and reduce a query to the
 * colliders it found, so that tests can compare addresses. Colliders are moved, disabled,
 * reparented and destroyed between queries with no step in between, so each query has to bring
 * itself up to date. Unless a test sets them otherwise, shapes are one unit across, which gives
 * most of the expected distances.
 */
#include "engine/base/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayWorld.h"
#include "engine/physics/RegisterTypes.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
// Shared by most tests: things are lined up along +z and told apart by their depth.
const Ray alongZ{Vec3(0.0f), Axis::forward};

class PhysicsTest : public EngineTest {
protected:
    // The scene owns the object; the reference is good until the object is destroyed.
    template<class T>
    static T& Add(Vec3 position, std::string name = "Thing") {
        GameObject& object = GameObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    // The quad faces -z, so rays going along +z meet its front.
    static MeshCollider& AddQuad(Vec3 position) {
        auto& quad = Add<MeshCollider>(position);
        quad.SetSharedMesh(Mesh::Quad());
        return quad;
    }

    // A miss becomes a default hit, whose collider is null, so tests can compare with nullptr.
    static Collider* FirstHit(LayerMask mask = Physics::defaultRaycastLayers,
                              Physics::Triggers triggers = Physics::Triggers::Include) {
        return Physics::Raycast(alongZ, infinity, mask, triggers).value_or(RaycastHit()).collider;
    }

    // The query fills at most room entries and returns how many it filled. Two equal points make
    // the capsule a sphere.
    static std::vector<Collider*> Overlaps(Vec3 pointA, Vec3 pointB, float radius, std::size_t room = 128) {
        std::vector<Collider*> found(room);
        found.resize(Physics::OverlapCapsule(pointA, pointB, radius, found));
        return found;
    }
};

TEST_F(PhysicsTest, RaysMeetEachShapeWhereGeometrySays) {
    // The turned box spans 0.5 to 1.5 on its own x, which scaling makes 3 to 9 and the turn lays
    // along -z; from z = 1 its near face at -3 is 4 away. A sphere takes the largest scale, so its
    // radius is 5: at x = 3 it is met at z = -4, 5 from the start, with normal (3, 0, -4) / 5. The
    // capsule's upper cap is centred at y = 1.5, so at 1.8 the ray meets it at x = -0.4.
    const struct {
        const char* yaml;
        Ray ray;
        float distance;
        Vec3 normal;
    } cases[] = {
        {"components: [!BoxCollider {size: [400, 1, 400]}]", {{171, 9, -33}, -Axis::up}, 8.5f, Axis::up},
        {"components: [!BoxCollider {size: [4, 0, 4]}]", {{1.99f, 2, 0}, -Axis::up}, 2, Axis::up},
        {"{rotation: [0, 90, 0], scale: [6, 1, 1], components: [!BoxCollider {center: [1, 0, 0]}]}",
         {{0, 0, 1}, -Axis::forward},
         4,
         Axis::forward},
        {"{scale: [1, 10, 1], components: [!SphereCollider {}]}",
         {{3, 0, -9}, Axis::forward},
         5,
         {0.6f, 0, -0.8f}},
        {"components: [!CapsuleCollider {height: 4}]", {{-5, 1.8f, 0}, Axis::right}, 4.6f, {-0.8f, 0.6f, 0}},
    };
    // The tags in the YAML can be read only once their types are registered.
    RegisterPhysicsTypes(Types());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        const std::string yaml = c.yaml;
        GameObject& object = SpawnYaml(yaml);

        const auto hit = Physics::Raycast(c.ray);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 0.001f);
        EXPECT_LT(glm::distance(hit->point, c.ray.PointAt(c.distance)), 0.001f);
        EXPECT_LT(glm::distance(hit->normal, c.normal), 0.001f);
        EXPECT_EQ(hit->collider, object.GetComponent<Collider>());

        // A hundredth too short must miss, and so must a ray that starts just beneath the surface,
        // since shapes are not hit from within.
        EXPECT_FALSE(Physics::Raycast(c.ray, c.distance - 0.01f));
        EXPECT_FALSE(Physics::Raycast({c.ray.PointAt(c.distance + 0.0004f), c.ray.direction}))
            << "from inside";
        // Removed at once, or it could stand in the way of the next case's ray.
        object.DestroyNow();
    }
}

TEST_F(PhysicsTest, NoRayAtACapsuleIsLost) {
    Add<CapsuleCollider>(Vec3(0.0f)).SetShape(Vec3(0.0f), 0.3f, 2.2f);
    Random random;
    for (int i = 0; i < 5000; ++i) {
        // Each ray is aimed at a point within 0.28 of the centre, from 15 away. That ball lies
        // inside the capsule of radius 0.3, so a miss can only come from the arithmetic.
        const Vec3 direction = random.OnUnitSphere();
        ASSERT_TRUE(Physics::Raycast({random.InsideUnitSphere() * 0.28f - direction * 15.0f, direction}))
            << i;
    }
}

TEST_F(PhysicsTest, TheNearestAdmittedColliderIsHitAsThingsStandNow) {
    auto& far = AddQuad({0, 0, 9});
    auto& trigger = Add<SphereCollider>({0, 0, 6});
    auto& ignored = Add<BoxCollider>({0, 0, 3});
    trigger.isTrigger = true;
    ignored.Owner().SetLayer(Layers::ignoreRaycast);
    // A separate world with a quad at z = 1, nearer than all the rest: physics queries must not
    // see it.
    RayWorld hidden;
    hidden.SetTarget(glm::translate(Mat4(1.0f), Axis::forward), Mesh::Quad());

    EXPECT_EQ(FirstHit(), &trigger);
    EXPECT_EQ(FirstHit(Physics::allLayers), &ignored);
    EXPECT_EQ(FirstHit(Physics::defaultRaycastLayers, Physics::Triggers::Ignore), &far);

    // A query that cannot see a moved collider leaves it for the next one that can.
    ignored.GetTransform().SetPosition({0, 0, 20});
    // The mask hides the moved collider from this query. The next one admits it and must find it
    // at 20, behind the quad at 9, not at its old place at 3.
    EXPECT_EQ(FirstHit(Physics::defaultRaycastLayers, Physics::Triggers::Ignore), &far);
    EXPECT_EQ(FirstHit(Physics::allLayers, Physics::Triggers::Ignore), &far);
    ignored.GetTransform().SetPosition({0, 0, 3});
    EXPECT_EQ(FirstHit(Physics::defaultRaycastLayers), &trigger);
    EXPECT_EQ(FirstHit(Physics::allLayers), &ignored);

    trigger.SetEnabled(false);
    EXPECT_EQ(FirstHit(), &far);
    trigger.SetEnabled(true);
    EXPECT_EQ(FirstHit(), &trigger);

    GameObject& cart = GameObject::Create("Cart");
    trigger.Owner().SetParent(&cart);
    // Only the parent moves, yet the child's collider has to go along, from x = 0 to 50.
    cart.GetTransform().SetPosition({50, 0, 0});
    EXPECT_EQ(FirstHit(), &far);
    EXPECT_EQ(trigger.WorldBounds(), Bounds::FromSize({50, 0, 6}, Vec3(1.0f)));

    far.SetSharedMesh(nullptr);
    EXPECT_EQ(FirstHit(), nullptr);
    far.SetSharedMesh(Mesh::Quad());
    // Asks this collider alone. The quad is centred on its origin, so x = 0.25 lies at 0.25 + 0.5
    // = 0.75 of its width.
    EXPECT_EQ(far.Raycast({{0.25f, 0, 0}, Axis::forward}).value().textureCoord, Vec2(0.75f, 0.5f));
    EXPECT_EQ(FirstHit(), &far);

    far.Owner().DestroyNow();
    EXPECT_EQ(FirstHit(), nullptr);
}

TEST_F(PhysicsTest, ASweptSphereStopsShortOfWhatARayWouldMiss) {
    Add<BoxCollider>(Vec3(0.0f), "What it starts in");
    auto& post = Add<SphereCollider>({0.6f, 0, 5});
    auto& wall = AddQuad({0, 0, 9});

    // The spheres touch when their centres are 0.5 + 0.5 = 1 apart. With 0.6 of that sideways, 0.8
    // is left along z, so the sweep stops at 5 - 0.8 = 4.2. The box around the start is passed
    // over.
    const auto hit = Physics::SphereCast(alongZ, 0.5f);
    EXPECT_EQ(hit.value().collider, &post);
    EXPECT_NEAR(hit->distance, 4.2f, 0.01f);

    // Now 0.55 is enough to touch, less than the 0.6 to the side, so the post is missed and the
    // wall stops the sphere at 9 - 0.05.
    const auto thin = Physics::SphereCast(alongZ, 0.05f);
    EXPECT_EQ(thin.value().collider, &wall);
    EXPECT_NEAR(thin->distance, 8.95f, 0.01f);
}

TEST_F(PhysicsTest, OverlapsFollowTheShapesAndNotTheirBoxes) {
    auto& box = Add<BoxCollider>({2, 2, 0});
    auto& capsule = Add<CapsuleCollider>({-2, 0, 0});
    auto& quad = AddQuad({0, 0, 1.8f});
    const Vec3 origin(0.0f);

    // From the origin the capsule is 1.5 away, the quad 1.8, and the box's nearest edge, at (1.5,
    // 1.5), about 2.12. The radii fall just short of these distances or just past them.
    EXPECT_THAT(Overlaps(origin, origin, 1.49f), IsEmpty());
    EXPECT_THAT(Overlaps(origin, origin, 2.11f), ElementsAre(&capsule, &quad));
    EXPECT_THAT(Overlaps(origin, origin, 2.13f), ElementsAre(&box, &capsule, &quad));
    // With room for two, the third is left out. Results come in the order in which the colliders
    // were added.
    EXPECT_THAT(Overlaps(origin, origin, 50, 2), ElementsAre(&box, &capsule));
    EXPECT_THAT(Overlaps({2, 2, 0}, {2, 2, 0}, 0.1f), ElementsAre(&box)) << "wholly inside";
    EXPECT_THAT(Overlaps({-2, 0, 0}, {-2, 3, 0}, 0.1f), ElementsAre(&capsule)) << "on one axis";
    EXPECT_THAT(Overlaps({0, 0, 3}, {0, 0, -3}, 0.1f), ElementsAre(&quad));
    // The end at x = 1.3 reaches 1.6, just into the box that begins at 1.5, while the sweep passes
    // above the capsule.
    EXPECT_THAT(Overlaps({-9, 2, 0}, {1.3f, 2, 0}, 0.3f), ElementsAre(&box));
}

TEST_F(PhysicsTest, NonsenseFindsNothingAndHidesNothing) {
    auto& sound = Add<BoxCollider>({0, 0, 5});
    // The flattened box and quad lie between the origin and the sound box, and must not stop the
    // ray.
    Add<BoxCollider>({0, 0, 1}).GetTransform().SetLocalScale(Vec3(0.0f));
    Add<SphereCollider>(Vec3(notANumber));
    AddQuad({0, 0, 2}).GetTransform().SetLocalScale(Vec3(0.0f));

    EXPECT_EQ(FirstHit(), &sound);
    EXPECT_FALSE(Physics::Raycast({Vec3(notANumber), Axis::forward}));
    EXPECT_FALSE(Physics::Raycast({Vec3(0.0f), Vec3(0.0f)}));
    EXPECT_FALSE(Physics::Raycast(alongZ, notANumber));
    EXPECT_FALSE(Physics::SphereCast(alongZ, notANumber));
    EXPECT_THAT(Overlaps(Vec3(notANumber), Vec3(0.0f), 9), IsEmpty());
}

TEST_F(PhysicsTest, QueriesAmongMovingCollidersAllocateNothing) {
    Transform& walker = Add<CapsuleCollider>({0, 0, 3}).GetTransform();
    AddQuad({0, 0, 5});
    std::array<Collider*, 8> found{};
    const auto frame = [&] {
        // Moving the capsule each time makes the queries update their records, not merely read
        // them.
        walker.SetPosition(walker.Position() + Axis::right * 0.01f);
        return Physics::Raycast(alongZ) && Physics::OverlapSphere(Vec3(0.0f), 6, found) == 2;
    };
    // The first round may allocate while buffers grow; only the second is counted.
    frame();

    const AllocationCounter allocations;
    EXPECT_TRUE(frame());
    EXPECT_EQ(allocations.Count(), 0u);
}

struct Doorman : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override {
        // The name is taken before the visitor is destroyed, as other is gone after that.
        // Destroying it inside the callback tests that the events survive losing a collider while
        // they are being sent.
        heard.push_back("enter " + other.Owner().Name());
        if (other.Owner().Name() == "Moth")
            other.Owner().DestroyNow();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().Name()); }

    std::vector<std::string> heard;
    int stays = 0;
};

TEST_F(PhysicsTest, ATriggerHearsOfEachVisitorOnceAFixedStep) {
    auto& door = Add<BoxCollider>(Vec3(0.0f));
    door.isTrigger = true;
    auto& doorman = door.Owner().AddComponent<Doorman>();
    auto& cat = Add<SphereCollider>({0.8f, 0, 0}, "Cat");
    auto& dog = Add<BoxCollider>({0, 0, 0.5f}, "Dog");
    Add<SphereCollider>(Vec3(0.0f), "Moth");

    StepSeconds(1);
    // Cat and Dog stay for 50 fixed steps each. Moth, gone since its entry, would have brought the
    // count to about 150.
    EXPECT_NEAR(doorman.stays, 2 * 50, 2);

    // At 1.1 the cat's near side is at 0.6, clear of the door's side at 0.5; at 0.8 it was at 0.3.
    // Disabling the dog counts as leaving too, but the destroyed moth gets no exit.
    cat.GetTransform().SetPosition({1.1f, 0, 0});
    dog.SetEnabled(false);
    StepSeconds(0.1);
    EXPECT_THAT(doorman.heard, ElementsAre("enter Cat", "enter Dog", "enter Moth", "exit Cat", "exit Dog"));
}

} // namespace
} // namespace Engine
