/*
 * Checks how portal regions decide that someone is still inside, which depends on the step taken
 * as well as on the place reached. The first tests call Contains directly with a Walker and keep
 * the last answer for each portal in a bool, since that answer is an argument of the next call.
 * The later ones send a real actor through the tracker, whose enter and leave events the fixture
 * collects as text; there the portals are spawned before BringPia.
 */
#include "WorldStage.h"
#include "game/world/regions/MonoActorRegionTracker.h"
#include "game/world/regions/PortalRegions.h"
#include "support/AudioTest.h"

namespace Marovane::Loitering {
namespace {

using testing::ElementsAre;

constexpr RegionId square(1), street(2);

/// A point that walks in local steps from a portal's object, and remembers whether each portal has it.
class Walker final : public ITrackable {
public:
    explicit Walker(Vec3 start) : position(start), lastPosition(start) {}

    // Moves the old position into lastPosition first, so that the portals are asked about exactly
    // one step, then hands each flag over as the earlier answer and overwrites it. A portal left
    // out of one call would miss that step, and its flag would fall behind the walk.
    void WalkTo(Vec3 point, std::initializer_list<std::pair<const PortalRegion*, bool*>> portals) {
        lastPosition = position;
        position = point;
        for (const auto& [portal, inside] : portals)
            *inside = portal->Contains(*this, *inside);
    }

    ActorId Id() const override { return ActorId(7); }
    Vec3 Position() const override { return position; }
    Vec3 LastPosition() const override { return lastPosition; }
    float Radius() const override { return 0.0f; }
    void Update() override {}

private:
    Vec3 position;
    Vec3 lastPosition;
};

class Portals : public World::WorldStage {
protected:
    Portals() {
        // Picked before any actor exists, as placing one opens the sound.
        AudioSystem::Get().output = AudioOutput::Loopback;
        tracker = SpawnYaml(R"(
components: [!MonoActorRegionTracker {}]
children:
  - {position: [5, 0, 5], components: [!CubeRegion {region: town/Regions/Street, size: 6}]}
)")
                      .GetComponent<MonoActorRegionTracker>();
        tracker->onActorEnterRegion.Add(
            [this](IActor&, RegionId region) { events.push_back(fmt::format("enters {}", region.id)); });
        tracker->onActorLeaveRegion.Add(
            [this](IActor&, RegionId region) { events.push_back(fmt::format("leaves {}", region.id)); });
    }

    // Places Pia before the career begins, then steps enough frames for the first pass, so her
    // first entry is already in events on return.
    void BringPia(Vec3 position) {
        pia = &Place("townspeople/Pia", position);
        BeginCareer();
        Step(framesForRegions);
    }

    MonoActorRegionTracker* tracker = nullptr;
    Actors::ActorEntity* pia = nullptr;
    std::vector<std::string> events;
};

TEST_F(Portals, AnActorLeavesAOneWayPortalOnlyThroughItsFront) {
    GameObject& door = SpawnYaml("{position: [-6, 0, -6], rotation: [0, 90, 0], components: "
                                 "[!OneWayPortalRegion {region: town/Regions/Square}]}");
    const PortalRegion& portal = *door.RequireComponent<OneWayPortalRegion>().Portal();
    door.GetTransform().SetPosition({40, 0, 40}); // The portal stays where it was built.

    // Landing 0.8 ahead of the centre counts as going out of the front, but 3 ahead in a single
    // step does not, nor does leaving sideways or backwards. Height does not keep the walker out:
    // y = 5 still enters.
    const struct {
        const char* name;
        std::vector<Vec3> path; ///< In the portal's space.
        bool staysInside;
    } cases[] = {
        {"in from behind, high up, and on behind", {{0, 5, -0.4f}, {0, 0, -3}}, true},
        {"in from behind and out of the front", {{0, 0, -0.4f}, {0, 0, 0}, {0, 0, 0.8f}}, false},
        {"in from the front and back out", {{0, 0, 0.8f}, {0, 0, 0.3f}, {0, 0, 0.8f}}, false},
        {"out through a side", {{0, 0, 0}, {0.8f, 0, 0}}, true},
        {"from inside to far in front in one step", {{0, 0, 0}, {0, 0, 3}}, true},
        {"back in, then out through the front on the way back",
         {{0, 0, -0.4f}, {0, 0, -3}, {0, 0, -0.2f}, {0, 0, 0.8f}},
         false},
    };
    // Built from the numbers in the door's YAML, as the door's own transform now stands at (40, 0,
    // 40).
    const Mat4 portalToWorld =
        glm::translate(Mat4(1.0f), Vec3(-6, 0, -6)) * glm::mat4_cast(FromEuler({0, 90, 0}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Walker walker(TransformPoint(portalToWorld, {0, 0, 10}));
        bool inside = false;
        // Without this, a portal that never held the walker would pass the cases that end outside.
        bool everInside = false;
        for (const Vec3 point : c.path) {
            walker.WalkTo(TransformPoint(portalToWorld, point), {{&portal, &inside}});
            everInside = everInside || inside;
        }
        EXPECT_TRUE(everInside);
        EXPECT_EQ(inside, c.staysInside);
    }
}

TEST_F(Portals, PassingThroughATwoWayPortalLeavesOneOnTheFarSide) {
    const auto& door = SpawnYaml(R"({position: [-6, 0, -6], components: [!TwoWayPortalRegion
                   {frontRegion: town/Regions/Square, backRegion: town/Regions/Street, size: [1, 1, 2]}]})")
                           .RequireComponent<TwoWayPortalRegion>();

    // A depth of 2 gives each half one unit, so z = 0.5 or -0.5 lies within a half and 1.5 or -1.5
    // beyond it. The front region is on the -z side: a walk that ends there leaves only inFront
    // set, even at -5, well outside the box.
    const struct {
        const char* name;
        std::vector<float> path; ///< Local z.
        bool inFront, inBack;
    } cases[] = {
        {"through along +z", {-1.5f, -0.5f, 0.5f, 1.5f, 5.0f}, false, true},
        {"through along -z", {1.5f, 0.5f, -0.5f, -1.5f, -5.0f}, true, false},
        {"into the front half and back out", {-1.5f, -0.5f, -1.5f, -5.0f}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting on the path's first point makes the first WalkTo a step of no length, so
        // nothing is crossed on arrival.
        Walker walker(Vec3(-6, 0, -6 + c.path.front()));
        bool inFront = false;
        bool inBack = false;
        for (const float z : c.path)
            walker.WalkTo({-6, 0, -6 + z}, {{door.Front(), &inFront}, {door.Back(), &inBack}});
        EXPECT_EQ(inFront, c.inFront);
        EXPECT_EQ(inBack, c.inBack);
    }
}

TEST_F(Portals, APortalDoesNotStopTheTrackersPass) {
    SpawnYaml(
        "{position: [-6, 0, -6], components: [!OneWayPortalRegion {region: town/Regions/Square, size: 4}]}");
    BringPia({-6, 0, -6});
    Put(*pia, {5, 0, 5});

    // Out of the portal's side: she is still in the square.
    EXPECT_THAT(events, ElementsAre("enters 1", "enters 2"));
    EXPECT_TRUE(tracker->IsActorInRegion(pia->Id(), square));
    EXPECT_TRUE(tracker->IsActorInRegion(pia->Id(), street));
}

TEST_F(Portals, ATwoWayPortalWithOneRegionWarnsAndTracksTheOther) {
    GameObject& door = SpawnYaml(R"({position: [-6, 0, -6], components: [!TwoWayPortalRegion
                                    {backRegion: town/Regions/Street, size: [4, 1, 8]}]})");
    EXPECT_EQ(log.Take(LogLevel::Warning, "No Region Assigned on TwoWayPortalRegion"), 1);

    // z = -4 is two units along +z from the door, within the back half, whose region is the one
    // assigned.
    BringPia({-6, 0, -4});
    EXPECT_THAT(events, ElementsAre("enters 2"));

    door.SetActive(false);
    // Take has already removed the warning counted above, so this one comes from the deactivation.
    EXPECT_EQ(log.Take(LogLevel::Warning, "No Region Assigned on TwoWayPortalRegion"), 1);
}

} // namespace
} // namespace Marovane::Loitering
