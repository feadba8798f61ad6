#include "engine/animation/Animator.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/FixedAim.h"
#include "engine/camera/SeeThroughOccluders.h"
#include "engine/camera/Transposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/actors/ActorEntity.h"
#include "game/conversation/triggers/ConversationTriggers.h"
#include "game/easel/rendering/FancyFogRenderer.h"
#include "game/gallery/spots/IdlePoints.h"
#include "game/world/cameras/TraversalTranspose.h"
#include "game/world/homes/Home.h"
#include "game/world/props/LiftHouses.h"
#include "game/world/props/ScenePostProcessing.h"
#include "game/world/regions/RegionShapes.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"
#include "support/MeshTarget.h"

#include <limits>
#include <map>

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

    /// A camera on a painter of its own, kept out of the walls as the follow camera's rig keeps it: move the painter
    /// and hand it a camera's state to see where the game would put that camera.
    CameraCollider& CameraKeptOutOfWalls() {
        const auto& authored = Authored("town/FollowCamera/Rig").RequireComponent<CameraCollider>();
        GameObject& painter =
            SpawnYaml("{children: [{name: Lens, components: [!VirtualCamera {lookAt: ..}]}]}");
        auto& kept = painter.Child(0).AddComponent<CameraCollider>();
        kept.obstacles = authored.obstacles;
        kept.trackedOffset = authored.trackedOffset;
        kept.radius = authored.radius;
        kept.minimumDistance = authored.minimumDistance;
        Step();
        return kept;
    }

    /// The walkable ground found within `reach` of each point of a grid over x and z, from `from` to short of `to`
    /// and `step` apart, row by row of x.
    static std::vector<Vec3> GroundOnGrid(Vec2 from, Vec2 to, Vec2 step, float reach) {
        std::vector<Vec3> ground;
        for (float x = from.x; x < to.x; x += step.x) {
            for (float z = from.y; z < to.y; z += step.y) {
                if (const auto found = Navigation::SamplePosition({x, 0, z}, reach))
                    ground.push_back(*found);
            }
        }
        return ground;
    }

    /// The meshes of the scene that `keeps` keeps, to cast sights at.
    template<class Keeps>
    static std::vector<MeshTarget> Meshes(Keeps keeps) {
        std::vector<MeshTarget> kept;
        for (Renderer* renderer : Renderer::All()) {
            const auto* mesh = dynamic_cast<MeshRenderer*>(renderer);
            if (mesh && mesh->SharedMesh() && keeps(*renderer))
                kept.emplace_back(*mesh);
        }
        return kept;
    }

    /// The town's lamps.
    static std::vector<MeshTarget> Lamps() {
        return Meshes([](const Renderer& renderer) { return renderer.Owner().Name().ends_with("Lamp"); });
    }

    /// Whether someone standing there is in any of the box regions on or below the object.
    static bool IsInside(GameObject& regions, Vec3 ground) {
        struct Spot final : Loitering::ITrackable {
            Vec3 at;
            ActorId Id() const override { return ActorId::Invalid(); }
            Vec3 Position() const override { return at; }
            Vec3 LastPosition() const override { return at; }
            float Radius() const override { return 0.0f; }
            void Update() override {}
        };
        Spot spot;
        spot.at = ground;
        return std::ranges::any_of(regions.GetComponentsInChildren<Loitering::CubeRegion>(),
                                   [&](const auto* part) { return part->Contains(spot, false); });
    }

    /// How the follow camera follows the painter at that spot of the ground: lower by the water, higher by the south
    /// wall. Where regions lie one inside another, the innermost was entered last, and its settings hold.
    static World::FollowSettings FollowSettingsAt(Vec3 ground) {
        const GameObject& rig = Authored("town/FollowCamera/Rig");
        World::FollowSettings settings = rig.RequireComponent<World::TraversalTranspose>().followSettings;
        float smallest = std::numeric_limits<float>::infinity();
        for (const auto* modifier : rig.GetComponents<World::TraversalTransposeRegionModifier>()) {
            for (const auto* region :
                 Authored("town/Places").GetComponentsInChildren<Loitering::CubeRegion>()) {
                const Vec3 away = glm::abs(ground - region->origin);
                const float area = region->size.x * region->size.z;
                if (region->region == modifier->region && away.x <= region->size.x / 2 &&
                    away.z <= region->size.z / 2 && area < smallest) {
                    settings = modifier->overrideFollowSettings;
                    smallest = area;
                }
            }
        }
        return settings;
    }

    /// Where the follow camera stands above the painter at that spot of the ground.
    static Vec3 FollowOffsetAt(Vec3 ground) { return FollowSettingsAt(ground).followOffset; }

    /// Whether the camera's see-through fades it away whole once the lens comes close to it.
    static bool FadesAtTheLens(const Renderer& renderer) {
        const Vec3 size = renderer.WorldBounds().Size();
        const float across = std::max(size.x, size.z);
        const bool liesFlat = across > 1.0f && size.y * 2.0f < across;
        return std::ranges::any_of(
            Authored("town/Cameras").GetComponentsInChildren<SeeThroughOccluders>(), [&](const auto* fade) {
                return fade->nearerThan > 0.0f && fade->nearShare != 0.0f &&
                       fade->layers.Contains(renderer.Owner().Layer()) &&
                       (fade->nearWidest <= 0.0f || (across <= fade->nearWidest && !liesFlat));
            });
    }

    /// The meshes drawn now that the camera's see-through leaves whole however near the lens comes to them.
    static std::vector<MeshTarget> WhatStaysWholeAtTheLens() {
        return Meshes([](const Renderer& renderer) {
            return renderer.IsActiveAndEnabled() && !FadesAtTheLens(renderer);
        });
    }

    /// How many of the six sights from the eye to a painter standing there (boots, smock and face, each a little
    /// either side) `cuts(sight, distance)` says are cut short: three or more hide half of them.
    template<class Cuts>
    static int SightsCut(Vec3 eye, Vec3 painter, Cuts cuts) {
        int cut = 0;
        for (const float height : {0.5f, 1.0f, 1.5f}) {
            for (const float across : {-0.2f, 0.2f}) {
                const Vec3 point = painter + Vec3(across, height, 0);
                const float distance = glm::distance(eye, point);
                cut += cuts(Ray{eye, (point - eye) / distance}, distance);
            }
        }
        return cut;
    }

    /// The same, by somebody of that size, as a box, standing at their feet.
    static int SightsCutBy(Vec3 feet, Vec3 size, Vec3 eye, Vec3 painter) {
        const Bounds body = Bounds::FromMinMax(feet - Vec3(size.x / 2, 0, size.z / 2),
                                               feet + Vec3(size.x / 2, size.y, size.z / 2));
        return SightsCut(eye, painter, [&](const Ray& sight, float distance) {
            const auto entry = body.Entry(sight);
            return entry && *entry < distance;
        });
    }

    /// How many metres of the path, in steps of a tenth, `counts(where)` holds for.
    template<class Counts>
    static float MetresAlong(const NavPath& path, Counts counts) {
        constexpr float stride = 0.1f;
        float metres = 0;
        for (std::size_t leg = 1; leg < path.corners.size(); ++leg) {
            const Vec3 start = path.corners[leg - 1];
            const Vec3 end = path.corners[leg];
            for (float along = 0; along < glm::distance(start, end); along += stride)
                metres += counts(start + glm::normalize(end - start) * along) ? stride : 0.0f;
        }
        return metres;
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
    for (const Vec3 ground : GroundOnGrid({-40, -12}, {40, 30}, Vec2(0.7f), 0.3f)) {
        ++points;
        EXPECT_TRUE(CanWalkTo(ground)) << ground.x << ", " << ground.z;
        const Vec3 eye = ground + rig.BaseFollowOffset();
        EXPECT_FALSE(Physics::Raycast({eye, -Axis::up}, eye.y - 4.5f)) << ground.x << ", " << ground.z;
    }
    EXPECT_GT(points, 1000);
}

// Wherever the painter walks, the camera that shows them there stands clear of the town: the follow camera at its
// height for that part of the town, kept out of the walls as the game keeps it, and the pier's lower camera out over
// the water. Its eye is inside no collider and no mesh, and nothing it looks at, in a wide window or an upright one,
// comes nearer than its near plane, where it would be cut open.
TEST_F(Town, TheCameraStandsClearOfTheTownAtEveryWalkableSpot) {
    const GameObject& rig = Authored("town/FollowCamera/Rig");
    const Quat aim = rig.RequireComponent<FixedAim>().rotation;
    const GameObject& pier = *Authored("town/People").FindChild("PierView")->FindChild("PierCamera");
    const Vec3 overThePier = pier.RequireComponent<Transposer>().followOffset;
    const Quat pierAim = pier.GetTransform().LocalRotation();
    const auto& lens = Authored("town/Cameras").FindDescendant("MainCamera")->RequireComponent<Camera>();
    CameraCollider& kept = CameraKeptOutOfWalls();
    GameObject& painter = *kept.Owner().Parent();

    // What fades away at the lens may hold it.
    std::vector<MeshTarget> meshes = WhatStaysWholeAtTheLens();
    const auto isOverThePier = [&](Vec3 ground) {
        for (const auto* region : Authored("town/Places").GetComponentsInChildren<Loitering::CubeRegion>()) {
            const Vec3 away = glm::abs(ground - region->origin);
            if (region->region == Assets::Load<RegionEntry>("town/Regions/Pier") &&
                away.x <= region->size.x / 2 && away.z <= region->size.z / 2)
                return true;
        }
        return false;
    };
    // Across a wide window's view, and up and down an upright one's, which keeps the wide frame.
    const float across = std::tan(glm::radians(lens.fieldOfView) / 2) * 16 / 9;
    const float upAndDown = across * 16 / 9;

    int pierSpots = 0;
    for (const Vec3 ground :
         GroundOnGrid({-40, -12}, {40, 30}, Vec2(0.5f), 0.6f)) { // The jetty too, up its steps.
        Vec3 eye;
        Quat looking;
        if (isOverThePier(ground)) {
            ++pierSpots;
            eye = ground + overThePier;
            looking = pierAim;
        } else {
            painter.GetTransform().SetPosition(ground);
            CameraState state;
            state.rawPosition = ground + FollowOffsetAt(ground);
            kept.MutateCameraState(state, 60.0f);
            eye = state.FinalPosition();
            looking = aim;
        }
        const auto at = fmt::format("at {:.2f}, {:.2f}, eye {:.2f}, {:.2f}, {:.2f}", ground.x, ground.z,
                                    eye.x, eye.y, eye.z);

        std::array<Collider*, 4> inside{};
        if (Physics::OverlapSphere(eye, lens.nearClip, inside, Physics::allLayers,
                                   Physics::Triggers::Ignore) > 0)
            ADD_FAILURE() << inside[0]->Owner().FullPath() << " holds the camera " << at;
        for (MeshTarget& mesh : meshes) {
            if (glm::distance(mesh.WorldBounds().ClosestPoint(eye), eye) > 2 * lens.nearClip)
                continue;
            bool isCut = false;
            for (float u = -across; u <= across && !isCut; u += across / 4) {
                for (float v = -upAndDown; v <= upAndDown && !isCut; v += upAndDown / 6) {
                    const Vec3 sight = Vec3(u, v, 1);
                    isCut =
                        mesh.Cast({eye, looking * glm::normalize(sight)}, lens.nearClip * glm::length(sight))
                            .has_value();
                }
            }
            // From inside a closed mesh, every way in from outside meets its faces before the eye.
            int closed = 0;
            for (const Vec3 way :
                 {Axis::right, -Axis::right, Axis::up, -Axis::up, Axis::forward, -Axis::forward})
                closed += mesh.Cast({eye + way * 40.0f, -way}, 40.0f).has_value();
            EXPECT_FALSE(isCut) << mesh.Renderer().Owner().FullPath() << " is cut by the near plane " << at;
            EXPECT_LT(closed, 6) << mesh.Renderer().Owner().FullPath() << " holds the camera " << at;
        }
    }
    EXPECT_GT(pierSpots, 20) << "the pier's camera was never tried";
}

// The follow camera always looks north, and a lamp is thin, so nothing makes it stand aside: a lamp's lantern must
// never be where the camera looks at the head of someone walking behind it.
TEST_F(Town, NoLampHidesThePainterFromTheFollowCamera) {
    std::vector<MeshTarget> lamps = Lamps();
    ASSERT_GE(lamps.size(), 7u);

    int slivers = 0;

    for (const Vec3 ground : GroundOnGrid({-40, -12}, {40, 30}, Vec2(0.35f), 0.2f)) {
        const Vec3 eye = ground + FollowOffsetAt(ground);
        for (MeshTarget& lamp : lamps) {
            const auto covers = [&](float across) {
                const Vec3 head = ground + Vec3(across, 1.6f, 0);
                const float distance = glm::distance(eye, head);
                return lamp.Cast({eye, (head - eye) / distance}, distance).has_value();
            };
            // The pole before one's nose is a sliver; the lantern hides the whole face.
            const bool isBeforeTheNose = covers(0);
            slivers += isBeforeTheNose;
            if (isBeforeTheNose && covers(-0.2f) && covers(0.2f))
                ADD_FAILURE() << lamp.Renderer().Owner().Name() << " hides the painter at " << ground.x
                              << ", " << ground.z;
        }
    }
    EXPECT_GT(slivers, 0) << "no lamp stood before the painter's nose anywhere: the rays meet nothing";

    // Whoever walks north into a tree, a bed or a wall stops there, with the lamp at their back: there the lantern
    // must not stand before their face at all, however exactly they stand behind it, nor before the brow or the chin.
    for (MeshTarget& lamp : lamps) {
        const Bounds& bounds = lamp.WorldBounds();
        const Vec3 foot{bounds.center.x, bounds.Min().y, bounds.center.z};
        for (float x = foot.x - 0.6f; x < foot.x + 0.6f; x += 0.05f) {
            for (float z = foot.z; z < foot.z + 12; z += 0.1f) {
                const auto ground = Navigation::SamplePosition({x, foot.y, z}, 0.05f);
                if (!ground || Navigation::SamplePosition(*ground + Vec3(0, 0, 0.3f), 0.05f))
                    continue;

                const Vec3 eye = *ground + FollowOffsetAt(*ground);
                int covered = 0;
                for (const float height : {1.3f, 1.55f, 1.8f}) {
                    for (const float across : {-0.2f, 0.0f, 0.2f}) {
                        const Vec3 face = *ground + Vec3(across, height, 0);
                        const float distance = glm::distance(eye, face);
                        const Ray sight{eye, (face - eye) / distance};
                        covered += lamp.Cast(sight, distance).has_value();
                    }
                }
                EXPECT_LT(covered, 7)
                    << lamp.Renderer().Owner().Name() << " hides the face of a painter stopped at "
                    << ground->x << ", " << ground->z;
            }
        }
    }
}

// A string of pennants over a walk crosses the follow camera's sight of the painter's head here and there, and there
// the camera must see through it rather than lose them behind it.
TEST_F(Town, WhatHangsOverTheWalksIsSeenThroughWhereItHidesThePainter) {
    GameObject& changes = SpawnYaml("{template: quests/TownChanges}");
    changes.FindDescendant("Pennants")->SetActive(true); // Over the square, once they are up.
    Step();

    const int seenThrough = Layers::Find("SeeThrough");
    ASSERT_GE(seenThrough, 0);
    std::vector<MeshTarget> hung =
        Meshes([](const Renderer& renderer) { return renderer.WorldBounds().Min().y > 3.0f; });

    int seenThroughAt = 0;
    for (const Vec3 ground :
         GroundOnGrid({-40, -12}, {40, 30}, Vec2(0.5f), 0.6f)) { // The jetty too, up its steps.

        const Vec3 eye = ground + FollowOffsetAt(ground);
        const Vec3 head = ground + Vec3(0, 1.6f, 0);
        const float distance = glm::distance(eye, head);
        const Ray sight{eye, (head - eye) / distance};
        for (MeshTarget& each : hung) {
            if (!each.Cast(sight, distance))
                continue;
            if (each.Renderer().Owner().Layer() == seenThrough)
                ++seenThroughAt;
            else
                ADD_FAILURE() << each.Renderer().SharedMesh()->Name() << " hides the painter at " << ground.x
                              << ", " << ground.z;
        }
    }
    EXPECT_GT(seenThroughAt, 0) << "nothing hung over the walks was found before the painter";
}

// The square is open ground, walked across every way, and what stands free on it stands before whoever walks or
// waits on its north side: the fountain's bowls, and the poster boards beside the wall. There the camera sees
// through all of it rather than lose the painter behind it: the droplets of the fountain's jet too, which would
// otherwise hang solid over the painter's face, and a board's photograph with its board.
TEST_F(Town, WhatStandsFreeOnTheSquareIsSeenThroughWhereItHidesThePainter) {
    GameObject& wall =
        SpawnYaml("{template: town/Mural/Wall, position: [-6.8, 0, 7.6]}"); // As the game stands it.
    Step();
    const int seenThrough = Layers::Find("SeeThrough");
    struct Part {
        std::string thing;
        std::string name;
        bool isSeenThrough;
        MeshTarget target;
    };
    std::vector<Part> parts;
    std::map<std::string, int> seenThroughAt; // Sights of the painter, by thing.
    for (const char* thing : {"Fountain", "SquarePoster", "StreetPoster"}) {
        SCOPED_TRACE(thing);
        GameObject* standing = Scenes::FindObject(thing) ?: wall.FindDescendant(thing);
        ASSERT_TRUE(standing);
        for (const auto* renderer : standing->GetComponentsInChildren<Renderer>(Inactive::Include))
            EXPECT_EQ(renderer->Owner().Layer(), seenThrough) << renderer->Owner().FullPath();
        for (const auto* renderer : standing->GetComponentsInChildren<MeshRenderer>())
            parts.push_back({thing, renderer->Owner().FullPath(), renderer->Owner().Layer() == seenThrough,
                             MeshTarget(*renderer)});
        seenThroughAt[thing] = 0;
    }

    for (const Vec3 ground : GroundOnGrid({-12, -3}, {8, 14}, Vec2(0.35f), 0.2f)) {
        const Vec3 eye = ground + FollowOffsetAt(ground);
        for (Part& part : parts) {
            const int hidden = SightsCut(eye, ground, [&](const Ray& sight, float distance) {
                return part.target.Cast(sight, distance).has_value();
            });
            if (hidden < 3)
                continue;
            if (part.isSeenThrough)
                ++seenThroughAt[part.thing];
            else
                ADD_FAILURE() << part.name << " hides half the painter at " << ground.x << ", " << ground.z;
        }
    }
    for (const auto& [thing, sights] : seenThroughAt)
        EXPECT_GT(sights, 0) << thing << " was not found before the painter";
}

// Beyond the square's south wall lie the lavender beds, and whoever walks along the wall has them just south of
// their feet: from the height of the square's camera, which looks down at a fixed angle, they would fill the lower
// third of the picture. By the wall the camera stands higher over them, so that what lies beyond the wall is a strip
// at the bottom and the painter and the square fill the rest, their head still well inside the picture.
TEST_F(Town, TheLavenderBeyondTheSouthWallIsAStripBelowThePainterWalkingAlongIt) {
    const GameObject& rig = Authored("town/FollowCamera/Rig");
    const Quat aim = rig.RequireComponent<FixedAim>().rotation;
    const float fieldOfView =
        Authored("town/Cameras").FindDescendant("MainCamera")->RequireComponent<Camera>().fieldOfView;
    const auto& wall =
        Authored("town/scenery/Gardens").FindChild("SouthWall")->RequireComponent<BoxCollider>();
    const float top = wall.Center().y + wall.Size().y / 2;
    const float face = wall.Center().z + wall.Size().z / 2; // Its north face, toward the square.

    // How far down the picture a point stands, from 0 at its top to 1 at its bottom.
    const auto down = [&](Vec3 eye, Vec3 point) {
        const Vec3 seen = glm::inverse(aim) * (point - eye);
        return 0.5f - 0.5f * seen.y / seen.z / std::tan(glm::radians(fieldOfView) / 2);
    };

    // Past the carter's hut, which stands against the wall where careers begin, too: where the camera dipped for a
    // few steps, the lavender rose up the picture and sank again.
    const float hut =
        Authored("town/Places").FindDescendant("Spots")->FindChild("Start")->GetTransform().Position().x;
    int sampled = 0;
    int pastTheHut = 0;
    for (const Vec3 ground : GroundOnGrid({-28, face}, {32, face + 1.2f}, {0.5f, 0.1f}, 0.05f)) {
        ++sampled;
        pastTheHut += std::abs(ground.x - hut) < 2;
        const Vec3 eye = ground + FollowOffsetAt(ground);
        const float beyond = 1 - down(eye, {ground.x, top, face}); // The wall's top edge and all below it.
        EXPECT_LT(beyond, 0.2f) << "the wall and the lavender fill " << beyond << " of the picture at "
                                << ground.x << ", " << ground.z;
        const float head = down(eye, ground + Vec3(0, 1.6f, 0));
        EXPECT_LT(head, 0.8f) << "the painter's head is at " << head << " of the picture at " << ground.x
                              << ", " << ground.z;
    }
    EXPECT_GT(sampled, 100) << "nobody walks along the south wall";
    EXPECT_GT(pastTheHut, 10) << "nobody walks along the wall past the hut";
}

// The carter's hut floats out of the picture while the painter is in its yard, and it stays out however the camera
// follows them there: from over the square or higher along the wall, led either way by their walk, on a tall phone
// held upright too, whose lens is the tallest, and with the hut swaying as it hangs.
TEST_F(Town, TheFloatingHutIsAboveThePictureWhereverThePainterIsInItsYard) {
    GameObject& arrival = SpawnYaml("{template: venue/Arrival}");
    Step();
    const GameObject& hut = *arrival.FindChild("Hut");
    const Bounds ground = hut.GetComponentInChildren<MeshRenderer>()->WorldBounds();
    const float lift = hut.RequireComponent<World::SpecialLiftHouseIntro>().liftheight;
    const Bounds floating{ground.center + Vec3(0, lift, 0), ground.extents + Vec3(0.3f)}; // Its sway too.
    const GameObject& rig = Authored("town/FollowCamera/Rig");
    const Quat aim = rig.RequireComponent<FixedAim>().rotation;
    const auto& walking = rig.RequireComponent<World::TraversalTranspose>().followSettings;
    const float fieldOfView =
        Authored("town/Cameras").FindDescendant("MainCamera")->RequireComponent<Camera>().fieldOfView;
    const float upright = 9.0f / 19.5f;
    const float overTheTop = std::tan(glm::radians(fieldOfView) / 2) * 16 / 9 / upright;

    int sampled = 0;
    for (const Vec3 feet : GroundOnGrid({-7, -7}, {8, 11}, Vec2(0.5f), 0.2f)) {
        if (!IsInside(arrival, feet))
            continue;
        ++sampled;
        for (const Vec3 offset : {walking.followOffset, FollowOffsetAt(feet)}) {
            for (const float lead : {walking.predictionZMin, 0.0f, walking.predictionZMax}) {
                const Vec3 eye = feet + offset + aim * Vec3(0, 0, lead);
                for (const Vec3 corner : {floating.Min(), floating.Min() + Vec3(floating.Size().x, 0, 0),
                                          floating.Min() + Vec3(0, 0, floating.Size().z),
                                          floating.Min() + Vec3(floating.Size().x, 0, floating.Size().z)}) {
                    const Vec3 seen = glm::inverse(aim) * (corner - eye);
                    EXPECT_TRUE(seen.z <= 0 || seen.y / seen.z > overTheTop)
                        << "the hut shows at the top of the picture of a painter at " << feet.x << ", "
                        << feet.z;
                }
            }
        }
    }
    EXPECT_GT(sampled, 100);
}

// At the lakeside walk's east end the blossom tree stands between the camera and the painter, and the gallery loggia
// and the house beside it stand just east of the walk. However the camera leads whoever walks there, nothing that stays
// whole at the lens comes near it, nor does the loggia or the house pull it in among their beams: and wherever the
// tree's crown stands before the painter, at rest, it is far enough off to be seen through rather than fade away whole,
// with the painter's head well inside the picture, wide or upright.
TEST_F(Town, AtTheLakesideWalksEastEndTheCameraSeesThroughTheBlossomTreeFromClearOfTheLoggia) {
    const GameObject& rig = Authored("town/FollowCamera/Rig");
    const Quat aim = rig.RequireComponent<FixedAim>().rotation;
    const auto& lens = Authored("town/Cameras").FindDescendant("MainCamera")->RequireComponent<Camera>();
    CameraCollider& kept = CameraKeptOutOfWalls();
    GameObject& painter = *kept.Owner().Parent();

    std::vector<MeshTarget> whole = WhatStaysWholeAtTheLens();
    const auto drawn = Renderer::All();
    const auto found = std::ranges::find_if(drawn, [](const Renderer* renderer) {
        return renderer->IsActiveAndEnabled() && renderer->Owner().Name() == "BlossomTree" &&
               renderer->Owner().Parent()->Parent()->Name() == "Square";
    });
    ASSERT_NE(found, drawn.end());
    const Renderer* tree = *found;
    float fadesWithin = 0; // How near the lens the tree's bounds come before it fades away whole.
    for (const auto* fade : Authored("town/Cameras").GetComponentsInChildren<SeeThroughOccluders>())
        if (fade->layers.Contains(tree->Owner().Layer()))
            fadesWithin = std::max(fadesWithin, fade->nearerThan);
    ASSERT_GT(fadesWithin, 0.0f);
    constexpr float clear = 2.5f; // Of the lens, for what stays whole.

    const float tangent = std::tan(glm::radians(lens.fieldOfView) / 2);
    const float across = tangent * 16 / 9;
    const float upAndDown = across * 16 / 9; // An upright window keeps the wide frame.
    int behindTheTree = 0;
    for (const Vec3 ground : GroundOnGrid({2, 10.5f}, {12, 17}, Vec2(0.25f), 0.1f)) {
        painter.GetTransform().SetPosition(ground);
        const World::FollowSettings follow = FollowSettingsAt(ground);
        for (const float leadX : {follow.predictionXMin, 0.0f, follow.predictionXMax}) {
            for (const float leadZ : {follow.predictionZMin, 0.0f, follow.predictionZMax}) {
                CameraState state;
                state.rawPosition = ground + follow.followOffset + Vec3(leadX, 0, leadZ);
                kept.MutateCameraState(state, 60.0f);
                const Vec3 eye = state.FinalPosition();
                const auto at = fmt::format("with the painter at {:.2f}, {:.2f}, led by {}, {}, eye {:.2f}, "
                                            "{:.2f}, {:.2f}",
                                            ground.x, ground.z, leadX, leadZ, eye.x, eye.y, eye.z);
                EXPECT_LT(glm::distance(eye, state.rawPosition), 0.05f) << "the camera is pulled in " << at;

                for (MeshTarget& mesh : whole) {
                    if (glm::distance(mesh.WorldBounds().ClosestPoint(eye), eye) > clear)
                        continue;
                    std::optional<float> nearest;
                    for (float u = -across; u <= across; u += across / 6) {
                        for (float v = -upAndDown; v <= upAndDown; v += upAndDown / 8) {
                            const auto hit = mesh.Cast({eye, aim * glm::normalize(Vec3(u, v, 1))}, clear);
                            if (hit && (!nearest || *hit < *nearest))
                                nearest = hit;
                        }
                    }
                    EXPECT_FALSE(nearest) << mesh.Renderer().Owner().FullPath() << " stands "
                                          << nearest.value_or(0) << " from the lens " << at;
                }
                if (leadX != 0 || leadZ != 0)
                    continue;

                const Vec3 head = ground + Vec3(0, 1.6f, 0);
                const Vec3 seen = glm::inverse(aim) * (head - eye);
                EXPECT_LT(std::abs(seen.x / seen.z), across * 0.6f)
                    << "the painter's head is at the side " << at;
                EXPECT_LT(std::abs(seen.y / seen.z), tangent * 0.6f)
                    << "the painter's head is near the top or the bottom " << at;
                const float distance = glm::distance(eye, head);
                const auto entry = tree->WorldBounds().Entry({eye, (head - eye) / distance});
                if (!entry || *entry > distance)
                    continue;
                ++behindTheTree;
                EXPECT_GT(glm::distance(tree->WorldBounds().ClosestPoint(eye), eye), fadesWithin)
                    << "the blossom tree before the painter fades away whole " << at;
            }
        }
    }
    EXPECT_GT(behindTheTree, 20) << "the painter was never behind the blossom tree";
}

// Corvin walks out to the pier's end, in the mornings once the painter has been on the pier and every evening, while
// the painter may well stand there looking at the lake. The pier's camera is low and the jetty narrow: his way up it
// must keep beside the painter rather than pass behind their back, where he would hide them for seconds.
TEST_F(Town, CorvinWalksUpThePierBesideThePainterWhoStandsAtItsEnd) {
    const GameObject& places = Authored("town/Places");
    const Vec3 from = places.FindDescendant("Corvin's")->GetTransform().Position();
    const Vec3 to = places.FindDescendant("PierEndSpot")->GetTransform().Position();
    const Vec3 painter = places.FindDescendant("Spots")->FindChild("PierEnd")->GetTransform().Position();
    const Vec3 eye =
        painter +
        Authored("town/People").FindDescendant("PierCamera")->RequireComponent<Transposer>().followOffset;

    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath(from, to, ~0u, path));
    ASSERT_LT(glm::distance(path.corners.back(), to), 0.3f);

    // Broad, in a sailor's cap.
    const Vec3 corvin{0.9f, 2.0f, 0.7f};
    const float hiddenFor = MetresAlong(path, [&](Vec3 feet) { // Metres of his way.
        return SightsCutBy(feet, corvin, eye, painter) >= 3;
    });
    EXPECT_LT(hiddenFor, 0.5f) << "metres of Corvin's way up the pier in which he hides half the painter";
}

// A talk turns its camera off the line through both speakers, to the side that the follow camera came from. Beside
// the studio's west wall that side may lie behind the wall, or in the room: the camera must still stand where it sees
// both of them whole, from clear of their heads, with nothing between.
TEST_F(Town, ATalkBesideTheStudiosWallIsSeenFromClearOfTheWall) {
    const GameObject& people = Authored("town/People");
    const GameObject& rig = Authored("town/FollowCamera/Rig");
    const Vec3 behind = rig.RequireComponent<World::TraversalTranspose>().BaseFollowOffset();
    const Quat aim = rig.RequireComponent<FixedAim>().rotation;
    const float upAndDown = std::tan(
        glm::radians(
            Authored("town/Cameras").FindDescendant("MainCamera")->RequireComponent<Camera>().fieldOfView) /
        2);
    // Where it stands, as still as the scenery.
    const auto stand = [&](const char* who, Vec3 at) -> Actors::ActorEntity& {
        GameObject& body = Instantiate(*people.FindChild(who), {.position = at, .active = false});
        auto& actor = body.RequireComponent<Actors::ActorEntity>();
        actor.brainConfig = nullptr;
        actor.motorConfig = nullptr;
        body.SetActive(true);
        return actor;
    };

    // The studio's west wall runs from z = 3 to 10 just east of x = 23; the walk beside it is 0.6 from it.
    const struct {
        const char* name;
        Vec3 painter;
        Vec3 partner;
        float lead; ///< How far east of the painter the follow camera stood.
    } cases[] = {
        {"along the wall, the camera coming from the wall's side", {22.4f, 0, 5}, {22.4f, 0, 6.6f}, 1},
        {"along the wall, the camera coming from the open side", {22.4f, 0, 5}, {22.4f, 0, 6.6f}, -1},
        {"along the wall, the partner south", {22.4f, 0, 7}, {22.4f, 0, 5.4f}, 0.5f},
        {"with the back to the wall", {22.4f, 0, 7}, {20.8f, 0, 7}, 0},
        {"facing the wall's south end", {21, 0, 3.6f}, {22.4f, 0, 4.2f}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Actors::ActorEntity& painter = stand("Player", c.painter);
        Actors::ActorEntity& corvin = stand("Corvin", c.partner);
        auto& talk = painter.Owner().FindChild("TalkCamera")->RequireComponent<VirtualCamera>();
        Step();
        painter.onConversationStart.Raise(&corvin);
        talk.ForceCameraPosition(c.painter + behind + Vec3(c.lead, 0, 0), aim);
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            talk.UpdateState(static_cast<float>(frameSeconds));
        }
        const Vec3 eye = talk.State().FinalPosition();
        const Quat looking = talk.State().FinalOrientation();
        const auto at = fmt::format("eye {:.2f}, {:.2f}, {:.2f}", eye.x, eye.y, eye.z);

        std::array<Collider*, 4> inside{};
        if (Physics::OverlapSphere(eye, 0.3f, inside, Physics::allLayers, Physics::Triggers::Ignore) > 0)
            ADD_FAILURE() << inside[0]->Owner().FullPath() << " holds the camera, " << at;
        for (const Vec3 feet : {c.painter, c.partner}) {
            for (const float height : {0.2f, 1.6f}) {
                const Vec3 point = feet + Vec3(0, height, 0);
                const float distance = glm::distance(eye, point);
                EXPECT_GT(distance, 2.0f) << "the lens is at someone's head, " << at;
                const auto cut = Physics::Raycast({point, (eye - point) / distance}, distance,
                                                  Physics::defaultRaycastLayers, Physics::Triggers::Ignore);
                if (cut)
                    ADD_FAILURE() << cut->collider->Owner().FullPath() << " stands before " << point.x << ", "
                                  << point.y << ", " << point.z << ", " << at;
                // On a wide window.
                const Vec3 seen = glm::inverse(looking) * (point - eye);
                EXPECT_GT(seen.z, 0.0f) << at;
                EXPECT_LT(std::abs(seen.x / seen.z), upAndDown * 16 / 9) << "out of the picture, " << at;
                EXPECT_LT(std::abs(seen.y / seen.z), upAndDown) << "out of the picture, " << at;
            }
        }
        painter.onConversationStop.Raise(&corvin);
        painter.Owner().Destroy();
        corvin.Owner().Destroy();
    }
}

// Corvin's way up the pier begins at his home on the lakeside walk, just before the pier's camera, which stands low
// over the walk looking at the painter at the pier's end: for some metres the bottom of its picture cuts him off at
// the chest, and his cap and oar, near the lens, fill it. There he must have faded away, as whoever comes to a lens
// does.
TEST_F(Town, CorvinDoesNotFillTheBottomOfThePiersPictureOnHisWayUpIt) {
    const GameObject& places = Authored("town/Places");
    const Vec3 from = places.FindDescendant("Corvin's")->GetTransform().Position();
    const Vec3 to = places.FindDescendant("PierEndSpot")->GetTransform().Position();
    const Vec3 painter = places.FindDescendant("Spots")->FindChild("PierEnd")->GetTransform().Position();
    const GameObject& pier = *Authored("town/People").FindDescendant("PierCamera");
    const Vec3 eye = painter + pier.RequireComponent<Transposer>().followOffset;
    const Quat looking = pier.GetTransform().LocalRotation();
    // As far from the lens as the brain's see-through fades people away whole, or as the shot has it reach.
    float reach = 0;
    for (const auto* fade : Authored("town/Cameras").GetComponentsInChildren<SeeThroughOccluders>()) {
        if (fade->layers.Contains(Layers::Find("Actor")) && fade->nearShare == 1)
            reach = std::max(reach, fade->nearerThan);
    }
    if (reach > 0)
        reach = std::max(reach, pier.RequireComponent<VirtualCamera>().fadesWithin);
    const float upAndDown = std::tan(
        glm::radians(
            Authored("town/Cameras").FindDescendant("MainCamera")->RequireComponent<Camera>().fieldOfView) /
        2);

    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath(from, to, ~0u, path));
    // Broad, in a sailor's cap, with his oar over his shoulder; on a wide window.
    const Vec3 corvin{0.9f, 2.2f, 0.7f};
    const auto isInView = [&](Vec3 point) {
        const Vec3 seen = glm::inverse(looking) * (point - eye);
        return seen.z > 0 && std::abs(seen.y / seen.z) < upAndDown &&
               std::abs(seen.x / seen.z) < upAndDown * 16 / 9;
    };
    const float cutFor = MetresAlong(path, [&](Vec3 feet) {
        const Bounds body = Bounds::FromMinMax(feet - Vec3(corvin.x / 2, 0, corvin.z / 2),
                                               feet + Vec3(corvin.x / 2, corvin.y, corvin.z / 2));
        const bool isCut = isInView(feet + Vec3(0, corvin.y, 0)) && !isInView(feet);
        return isCut && glm::distance(body.ClosestPoint(eye), eye) >= reach;
    });
    EXPECT_LT(cutFor, 0.2f) << "metres of Corvin's way in which the pier's picture cuts him off at the "
                               "chest, and he has not faded";
}

// Whoever stands at home by a narrow way stands where a painter going by passes in front of them, never behind their
// back: the follow camera looks north, so someone on the south side of such a way hides everyone who takes it. The
// square is open ground, but its ways round the fountain, from the start and the west spot to the lakeside walk, are
// walked so often that nobody may wait on them either.
TEST_F(Town, NobodyAtHomeHidesThePainterWalkingBy) {
    GameObject& places = Authored("town/Places");
    const auto spot = [&](const char* name) {
        return places.FindDescendant("Spots")->FindChild(name)->GetTransform().Position();
    };
    const struct {
        const char* from;
        const char* to;
    } walks[] = {
        {"WalkEast", "PierEnd"},      {"Lakeside", "PierEnd"},    {"LakesideWest", "WalkEast"},
        {"WalkEast", "LakesideWest"}, {"Lakeside", "Hut"},        {"Street", "Bakery"},
        {"Gallery", "Yard"},          {"Start", "SquareWest"},    {"Start", "Lakeside"},
        {"SquareWest", "Lakeside"},   {"Lakeside", "SquareWest"}, {"SquareWest", "LakesideWest"},
        {"Start", "LakesideWest"},    {"SquareEast", "Lakeside"}, {"PierEnd", "Start"},
    };

    // A townsperson, broad and in a hat; the painter's boots, smock and face, each a little either side.
    const Vec3 person{0.9f, 2.0f, 0.7f};
    for (const auto* home : places.GetComponentsInChildren<World::Home>()) {
        if (home->Owner().Name().starts_with("Cat"))
            continue; // Biscotto is smaller than anyone's boots.
        const Vec3 feet = home->GetTransform().Position();
        for (const auto& walk : walks) {
            NavPath path;
            ASSERT_TRUE(Navigation::CalculatePath(spot(walk.from), spot(walk.to), ~0u, path)) << walk.from;

            const float hiddenFor = MetresAlong(path, [&](Vec3 painter) { // Metres of the walk.
                // Where they meet, they would step aside for each other.
                return glm::distance(painter, feet) >= person.x / 2 &&
                       SightsCutBy(feet, person, painter + FollowOffsetAt(painter), painter) >= 3;
            });
            EXPECT_LT(hiddenFor, 0.5f) << home->Owner().Name() << " hides half the painter on the way from "
                                       << walk.from << " to " << walk.to << " (metres)";
        }
    }
}

// Whoever waits at home beside a lamp stands clear of the line along which the follow camera looks past them, or
// its post would rise straight out of their hat, and its lantern sit on it, whenever the painter comes by below.
TEST_F(Town, NoLampRisesOutOfTheHatOfAnyoneAtHome) {
    std::vector<MeshTarget> lamps = Lamps();
    ASSERT_GE(lamps.size(), 7u);

    int beside = 0; // Homes with a lamp within reach.
    for (const auto* home : Authored("town/Places").GetComponentsInChildren<World::Home>()) {
        if (home->Owner().Name().starts_with("Cat"))
            continue; // Biscotto's ears are far below any lantern.
        const Vec3 feet = home->GetTransform().Position();
        const Vec3 hat = feet + Vec3(0, 2.1f, 0); // Over the head: a post seen there rises on out of any hat.
        beside += std::ranges::any_of(lamps, [&](const MeshTarget& lamp) {
            return glm::distance(lamp.WorldBounds().center, feet + Vec3(0, 2, 0)) < 2.5f;
        });

        // From wherever a painter below them stands in sight of them.
        int views = 0;
        std::map<std::string, int> risesFor;
        for (float across = -8; across <= 8; across += 0.35f) {
            for (float ahead = -12; ahead <= 2; ahead += 0.35f) {
                const auto ground = Navigation::SamplePosition(feet + Vec3(across, 0, ahead), 0.2f);
                if (!ground || glm::distance(*ground, feet) < 1.0f)
                    continue;
                ++views;
                const Vec3 eye = *ground + FollowOffsetAt(*ground);
                const float toHat = glm::distance(eye, hat);
                const Ray sight{eye, (hat - eye) / toHat};
                for (MeshTarget& lamp : lamps) {
                    const auto met = lamp.Cast(sight, toHat + 2.5f);
                    risesFor[lamp.Renderer().Owner().Name()] += met && *met > toHat;
                }
            }
        }
        ASSERT_GT(views, 100) << home->Owner().Name();
        for (const auto& [lamp, count] : risesFor)
            EXPECT_LE(count, views / 100)
                << lamp << " rises out of the hat of whoever waits at " << home->Owner().Name() << " in "
                << count << " of " << views << " sights of them";
    }
    EXPECT_GE(beside, 2) << "nobody waits by a lamp: the sights meet none";
}

// Whoever waits at home stands clear of whatever stands there, hat and all: a brim through the pier of a wall shows
// all day, and in every talk with them.
TEST_F(Town, NobodyAtHomeStandsThroughAnything) {
    std::vector<MeshTarget> things =
        Meshes([](const Renderer& renderer) { return renderer.IsActiveAndEnabled(); });
    for (const char* standing :
         {"{template: town/Mural/Wall, position: [-6.8, 0, 7.6]}", // As the game stands it.
          "{template: studio/Interior}", "{template: gallery/Corner}"}) {
        GameObject& thing = SpawnYaml(standing);
        Step();
        for (const auto* mesh : thing.GetComponentsInChildren<MeshRenderer>()) {
            if (mesh->SharedMesh())
                things.emplace_back(*mesh);
        }
    }

    // Anyone's body and hair, then the widest thing worn, Brunna's straw brim, tilted back over her plaits.
    const struct {
        float from, to, reach;
    } silhouette[] = {{0.3f, 1.5f, 0.45f}, {1.55f, 2.1f, 0.74f}};
    const auto throughWhat = [&](Vec3 feet) -> std::string {
        for (const auto& part : silhouette) {
            for (float height = part.from; height <= part.to; height += 0.1f) {
                for (int way = 0; way < 24; ++way) {
                    const float turn = glm::radians(15.0f * static_cast<float>(way));
                    const Ray out{feet + Vec3(0, height, 0), {std::sin(turn), 0, std::cos(turn)}};
                    for (MeshTarget& thing : things) {
                        if (const auto met = thing.Cast(out, part.reach))
                            return fmt::format("{}, {:.2f} out at {:.1f} high",
                                               thing.Renderer().Owner().FullPath(), *met, height);
                    }
                }
            }
        }
        return {};
    };
    for (const auto* home : Authored("town/Places").GetComponentsInChildren<World::Home>()) {
        if (!home->Owner().Name().starts_with("Cat")) // Biscotto curls up against whatever it likes.
            EXPECT_EQ(throughWhat(home->GetTransform().Position()), "")
                << home->Owner().Name() << " stands through it";
    }
}

// A visitor to the stall walks from the place where they waited to a spot before the painting, on that side of it,
// and bids from there. The painter stands at the seller's place before the table, which turns with them as far as
// it may, and the stall's camera looks north from behind the visitors: no waiting place may lead anyone to stand
// between that camera and the painter.
TEST_F(Town, NobodyWhoVisitsTheStallStandsBeforeItsSeller) {
    GameObject& stall = Authored("easel/PopupGallery");
    GameObject& table = *stall.FindChild("PopupTable");
    const Vec3 front = table.FindChild("Front")->GetTransform().LocalPosition();
    const Vec3 seller = table.FindChild("SellersPlace")->GetTransform().LocalPosition();
    const float reach = Authored("gallery/Table")
                            .RequireComponent<Conversations::ConversationTriggerInteractable>()
                            .interactDistance;
    const Vec3 behind = stall.FindDescendant("StallCamera")->RequireComponent<Transposer>().followOffset;

    // Brunna's straw hat is the widest thing anyone wears.
    const Vec3 person{1.4f, 2.0f, 0.7f};
    int waits = 0;
    for (const float yaw : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
        const Quat turn = FromEuler({0.0f, yaw, 0.0f});
        const Vec3 painter = turn * seller;
        const Vec3 eye = painter + behind;
        for (GameObject* child : table.Children()) {
            if (!child->GetComponent<Galleries::PopupGalleryIdlePoint>())
                continue;
            ++waits;
            const Vec3 waited = turn * child->GetTransform().LocalPosition();
            const Vec3 feet = turn * front + glm::normalize(waited - turn * front) * (0.75f * reach);
            EXPECT_LT(SightsCutBy(feet, person, eye, painter), 3)
                << "the table turned " << yaw << " degrees: whoever waited at " << waited.x << ", "
                << waited.z << " views from " << feet.x << ", " << feet.z;
        }
    }
    EXPECT_EQ(waits, 5 * 8);
}

// Neighbouring waiting places are where two visitors stand and chat, side by side. A figure's head is 0.86 wide and
// its hair or hat more, so two of them closer than that stand with their heads through each other.
TEST_F(Town, NoTwoVisitorsWaitHeadToHead) {
    constexpr float apart = 1.1f; // Two heads with their hair, and a hand's breadth between.
    const auto places = [](const char* gallery) {
        std::vector<Vec3> at;
        GameObject& root = Authored(gallery);
        for (const auto* each : root.GetComponentsInChildren<Galleries::FixedGalleryIdlePoint>())
            at.push_back(each->GetTransform().Position());
        for (const auto* each : root.GetComponentsInChildren<Galleries::PopupGalleryIdlePoint>())
            at.push_back(each->GetTransform().Position());
        return at;
    };
    for (const char* gallery : {"gallery/Corner", "studio/Interior", "easel/PopupGallery"}) {
        SCOPED_TRACE(gallery);
        const std::vector<Vec3> at = places(gallery);
        EXPECT_GE(at.size(), 6u);
        for (std::size_t one = 0; one < at.size(); ++one) {
            for (std::size_t other = one + 1; other < at.size(); ++other)
                EXPECT_GE(glm::distance(at[one], at[other]), apart)
                    << at[one].x << ", " << at[one].z << " and " << at[other].x << ", " << at[other].z;
        }
    }
}

// The follow camera looks north at the gallery corner's visitors as they wait. Two neighbours a stride apart chat;
// one who waits further back straight behind another, a head's width either side, makes a queue of them rather
// than people looking at paintings.
TEST_F(Town, NoVisitorsWaitInAColumnAtTheGalleryCorner) {
    std::vector<Vec3> at;
    for (const auto* each :
         Authored("gallery/Corner").GetComponentsInChildren<Galleries::FixedGalleryIdlePoint>())
        at.push_back(each->GetTransform().Position());
    ASSERT_GE(at.size(), 6u);
    for (const Vec3 front : at) {
        for (const Vec3 behind : at) {
            EXPECT_FALSE(std::abs(behind.x - front.x) < 0.86f && behind.z - front.z > 1.5f)
                << behind.x << ", " << behind.z << " waits behind " << front.x << ", " << front.z;
        }
    }
}

// The carter's hut floats up only for the painter in its yard. A painter who sets up the stall just outside it may
// find their easel or table behind the hut on the ground, as the stall's camera looks north at them: wherever it
// stands before what was set up there, the camera must see through it.
TEST_F(Town, TheCartersHutIsSeenThroughWhereItHidesAStallBesideItsYard) {
    GameObject& arrival = SpawnYaml("{template: venue/Arrival}");
    Step();
    const auto* body = arrival.FindChild("Hut")->GetComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(body && body->SharedMesh());
    MeshTarget hut(*body);
    const auto* seeThrough = Authored("town/Cameras").GetComponentInChildren<SeeThroughOccluders>();
    ASSERT_TRUE(seeThrough);
    const Vec3 behind = Authored("easel/PopupGallery")
                            .FindDescendant("StallCamera")
                            ->RequireComponent<Transposer>()
                            .followOffset;

    const auto inYard = [&](Vec3 ground) { return IsInside(arrival, ground); };

    // The stall's camera follows the middle of the painter and what they set up beside them, from the walk's
    // offset or, for a spread-out stall, as far again further back, so that it looks past the hut at a slant.
    int hidden = 0;
    for (float x = -6; x < 7; x += 0.5f) {
        for (float z = -8; z < 1; z += 0.5f) {
            const Vec3 painter{x, 0, z};
            if (inYard(painter))
                continue; // The hut is up.
            for (int way = 0; way < 8; ++way) {
                const float turn = glm::radians(45.0f * static_cast<float>(way));
                const Vec3 piece = painter + 1.6f * Vec3(std::sin(turn), 0, std::cos(turn));
                const Vec3 middle = (painter + piece) / 2.0f;
                for (const float back : {1.0f, 1.7f}) {
                    const Vec3 eye = middle + back * behind;
                    const int cut = SightsCut(eye, piece, [&](const Ray& sight, float distance) {
                        return hut.Cast(sight, distance).has_value();
                    });
                    if (cut < 3)
                        continue;

                    ++hidden;
                    // As the camera's see-through looks for it: at the group's middle and each of its members.
                    const bool isSeenThrough =
                        std::ranges::any_of(std::array{middle, painter, piece}, [&](Vec3 at) {
                            const Vec3 aim = at + seeThrough->trackedOffset;
                            const auto entry = hut.WorldBounds().Entry({eye, glm::normalize(aim - eye)});
                            return entry && *entry < glm::distance(eye, aim);
                        });
                    EXPECT_TRUE(seeThrough->layers.Contains(body->Owner().Layer()) && isSeenThrough)
                        << "the hut on the ground hides what a painter at " << x << ", " << z << " set up at "
                        << piece.x << ", " << piece.z;
                }
            }
        }
    }
    EXPECT_GT(hidden, 0) << "the hut hid nothing set up beside its yard: the rays meet nothing";
}

// A camera that comes to rest in something, as a talk's camera looking past the painter's shoulder does in the
// square's wall or behind a passer-by's hat, sees it fade away whole; the ground, which every low camera comes near,
// never does.
TEST_F(Town, WhatTheLensComesToFadesButNeverTheGround) {
    GameObject& wall = SpawnYaml("{template: town/Mural/Wall}");
    GameObject& brunna = SpawnYaml("{template: people/townspeople/Brunna}");
    Step();
    int things = 0;
    for (GameObject* thing : {wall.FindChild("Body"), wall.FindChild("Paint"), &brunna}) {
        ASSERT_TRUE(thing);
        for (const auto* renderer : thing->GetComponentsInChildren<Renderer>()) {
            ++things;
            EXPECT_TRUE(FadesAtTheLens(*renderer)) << renderer->Owner().Name() << " of " << thing->Name();
        }
    }
    EXPECT_GE(things, 3);

    const auto ground = Authored("town/Scenery").FindChild("Ground")->Name();
    int patches = 0;
    for (Renderer* renderer : Renderer::All()) {
        for (const GameObject* at = &renderer->Owner(); at; at = at->Parent()) {
            if (at->Name() == ground && at->Parent() && !at->Parent()->Parent()) {
                ++patches;
                EXPECT_FALSE(FadesAtTheLens(*renderer))
                    << renderer->Owner().Name() << ", " << renderer->WorldBounds().Size().y << " high";
            }
        }
    }
    EXPECT_GT(patches, 0);
}

// Buyers come into the studio through its door, which is before the middle of the room, where the painter stands
// between the tables, seen from the room's camera beyond the door. Their way in to any place where they wait must
// turn aside at once rather than lead them up the room past the painter.
TEST_F(Town, NobodyWalksIntoTheStudioPastThePainter) {
    GameObject& studio = SpawnYaml("{template: studio/Interior}");
    StepSeconds(1);

    GameObject& places = Authored("town/Places");
    const auto spot = [&](const char* name) {
        return places.FindDescendant("Spots")->FindChild(name)->GetTransform().Position();
    };
    const Vec3 door = spot("Doorstep");
    const Vec3 painter = spot("Studio");
    const Vec3 eye = Authored("town/Scenery").FindDescendant("RoomCamera")->GetTransform().Position();
    ASSERT_LT(eye.z, door.z);

    const Vec3 person{0.9f, 2.0f, 0.7f};
    int waits = 0;
    for (const auto* waiting : studio.GetComponentsInChildren<Galleries::FixedGalleryIdlePoint>()) {
        ++waits;
        const Vec3 to = waiting->GetTransform().Position();
        NavPath path;
        ASSERT_TRUE(Navigation::CalculatePath(door, to, ~0u, path));
        ASSERT_LT(glm::distance(path.corners.back(), to), 0.3f) << to.x << ", " << to.z;

        const float hiddenFor = MetresAlong(path, [&](Vec3 feet) { // Metres of the way in.
            return SightsCutBy(feet, person, eye, painter) >= 3;
        });
        EXPECT_LT(hiddenFor, 0.25f) << "metres of the way in to " << to.x << ", " << to.z
                                    << " in which a buyer hides half the painter";
    }
    EXPECT_EQ(waits, 6);
}

// The room camera looks in over the yard at the studio's two tables, the painter between them. Whoever waits in the
// room stands beside or behind a table as the camera sees it, never before one, where their hat would hide the
// painting on show for as long as they wait.
TEST_F(Town, NobodyWhoWaitsInTheStudioHidesATable) {
    GameObject& studio = SpawnYaml("{template: studio/Interior}");
    StepSeconds(1);
    const Vec3 eye = Authored("town/Scenery").FindDescendant("RoomCamera")->GetTransform().Position();

    const Vec3 person{0.9f, 2.75f, 0.7f}; // Emeric's stovepipe and Zenobia's plumes stand tallest.
    int waits = 0;
    for (const auto* waiting : studio.GetComponentsInChildren<Galleries::FixedGalleryIdlePoint>()) {
        ++waits;
        const Vec3 feet = waiting->GetTransform().Position();
        const Bounds body = Bounds::FromMinMax(feet - Vec3(person.x / 2, 0, person.z / 2),
                                               feet + Vec3(person.x / 2, person.y, person.z / 2));
        for (const char* name : {"WestTable", "EastTable"}) {
            const Vec3 table = studio.FindDescendant(name)->GetTransform().Position();
            int hidden = 0; // Of nine points over the painting on its ledge.
            for (const float height : {1.0f, 1.3f, 1.6f}) {
                for (const float across : {-0.4f, 0.0f, 0.4f}) {
                    const Vec3 point = table + Vec3(across, height, -0.12f);
                    const float distance = glm::distance(eye, point);
                    const auto entry = body.Entry({eye, (point - eye) / distance});
                    hidden += entry && *entry < distance;
                }
            }
            EXPECT_EQ(hidden, 0) << "whoever waits at " << feet.x << ", " << feet.z << " hides " << hidden
                                 << " of nine points of the painting on the " << name;
        }
    }
    EXPECT_EQ(waits, 6);
}

// A buyer who views a painting walks from where they waited to a spot before that table, on their side of it: from
// one side of the room, the far table's spot is on the way to its middle, where the painter stands between the
// tables. None of those spots may be between the room's camera and the painter.
TEST_F(Town, NobodyWhoViewsAStudioTableStandsBeforeThePainter) {
    GameObject& studio = SpawnYaml("{template: studio/Interior}");
    StepSeconds(1);
    const Vec3 eye = Authored("town/Scenery").FindDescendant("RoomCamera")->GetTransform().Position();
    const Vec3 middle =
        Authored("town/Places").FindDescendant("Spots")->FindChild("Studio")->GetTransform().Position();

    const float clearance = Authored("town/Scenery").RequireComponent<NavMeshSurface>().settings.agentRadius;
    const Vec3 person{1.46f, 2.0f, 0.7f}; // Brunna's brim, and Zenobia's plumes, as wide.
    int views = 0;
    for (const char* name : {"WestTable", "EastTable"}) {
        const auto& table =
            studio.FindDescendant(name)->RequireComponent<Conversations::ConversationTriggerInteractable>();
        // Where it is viewed from, the painter between the tables still reaches it to set out a painting, though
        // they stop at the edge of the hole that the table makes in the ground, should the spot lie inside it.
        const Vec3 centre = table.GetTransform().Position();
        const float hole = table.Owner().RequireComponent<NavMeshObstacle>().radius + clearance;
        Vec3 stops = table.CalculateInteractionPoint(middle);
        const Vec3 out{stops.x - centre.x, 0, stops.z - centre.z};
        if (glm::length(out) < hole)
            stops = centre + glm::normalize(out) * hole;
        EXPECT_TRUE(table.IsCloseEnoughToInteract(stops))
            << "the painter stops at " << stops.x << ", " << stops.z << ", out of reach of the " << name;
        for (const auto* waiting : studio.GetComponentsInChildren<Galleries::FixedGalleryIdlePoint>()) {
            const Vec3 waited = waiting->GetTransform().Position();
            const Vec3 feet = table.CalculateInteractionPoint(waited);
            for (const float aside : {-0.25f, 0.0f, 0.25f}) { // Give or take a step.
                ++views;
                EXPECT_LT(SightsCutBy(feet, person, eye, middle + Vec3(aside, 0, 0)), 3)
                    << "whoever waited at " << waited.x << ", " << waited.z << " views the " << name
                    << " from " << feet.x << ", " << feet.z << ", before a painter " << aside << " aside";
            }
        }
    }
    EXPECT_EQ(views, 2 * 6 * 3);
}

// The studio's room camera looks in over the yard, past the flagpole that goes up beside the door once the studio is
// the painter's. Neither the pole nor its flag may stand before anyone waiting in the room, nor before the painter
// there, or it would cut through a hat or a parasol for as long as they wait.
TEST_F(Town, TheStudioFlagStandsBeforeNobodyInTheRoom) {
    GameObject& studio = SpawnYaml("{template: studio/Interior}");
    GameObject& changes = SpawnYaml("{template: quests/TownChanges}");
    GameObject* flag = changes.FindDescendant("Studio Flag");
    ASSERT_TRUE(flag);
    flag->RequireComponent<Animator>().SetBool("hoistFlag", true);
    StepSeconds(5);

    std::vector<MeshTarget> parts; // The pole and the flag at its top.
    for (const auto* renderer : flag->GetComponentsInChildren<MeshRenderer>())
        parts.emplace_back(*renderer);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_GT(parts[1].WorldBounds().Min().y, 3.0f) << "the flag is not up";

    const Vec3 eye = Authored("town/Scenery").FindDescendant("RoomCamera")->GetTransform().Position();
    std::vector<Vec3> standing{
        Authored("town/Places").FindDescendant("Spots")->FindChild("Studio")->GetTransform().Position()};
    for (const auto* waiting : studio.GetComponentsInChildren<Galleries::FixedGalleryIdlePoint>())
        standing.push_back(waiting->GetTransform().Position());
    ASSERT_EQ(standing.size(), 7u);

    // Lisandre's parasol and Brunna's hat reach out half a stride either side.
    for (const Vec3 feet : standing) {
        int cut = 0;
        for (float height = 0.3f; height < 2.2f; height += 0.3f) {
            for (float across = -0.5f; across <= 0.5f; across += 0.125f) {
                const Vec3 point = feet + Vec3(across, height, 0);
                const float distance = glm::distance(eye, point);
                const Ray sight{eye, (point - eye) / distance};
                cut += std::ranges::any_of(
                    parts, [&](MeshTarget& part) { return part.Cast(sight, distance).has_value(); });
            }
        }
        EXPECT_EQ(cut, 0) << "the flagpole cuts " << cut << " sights of whoever stands at " << feet.x << ", "
                          << feet.z;
    }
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

// The lake's mist is given to the material of the town camera's renderer in every frame that the town's volume
// acts, and the town's look keeps hold of that volume.
TEST_F(Town, TheLakeMistReachesTheTownRenderersMaterial) {
    const GameObject& focus = Instantiate(*Authored("town/Atmosphere").FindChild("Focus"));
    const auto& camera = SpawnYaml("components: [!Camera {}]").RequireComponent<Camera>();
    Step();

    const auto& volume = focus.RequireComponent<PostProcessVolume>();
    EXPECT_EQ(focus.RequireComponent<World::ScenePostProcessing>().volume.Get(), &volume);

    const Easel::FancyFogRenderer* feature = nullptr;
    for (const Ref<RenderFeature>& each : Assets::Load<RendererConfig>("easel/Renderers/Town")->features) {
        if (const auto* fog = dynamic_cast<const Easel::FancyFogRenderer*>(each.get()))
            feature = fog;
    }
    ASSERT_NE(feature, nullptr) << "the town's renderer has no fog";
    ASSERT_NE(feature->FogMaterial(), nullptr);

    VolumeStack volumes;
    volumes.Gather();
    CommandBuffer commands;
    feature->Record(commands, {camera, volumes, Mat4(1), Mat4(1)});

    const auto& mist = *volume.Find<Easel::FancyFogVolume>();
    const Material& material = *feature->FogMaterial();
    ASSERT_TRUE(mist.enabled);
    EXPECT_GT(mist.fogStrength, 0.0f);
    EXPECT_EQ(material.GetFloat("_FogStrength"), mist.fogStrength);
    EXPECT_EQ(material.GetFloat("_FogOffset"), mist.fogOffset);
    EXPECT_EQ(material.GetColor("_DepthColor"), mist.depthColor);
    EXPECT_EQ(material.GetFloat("_SideFogRotation"), mist.sideFogRotation);
    EXPECT_EQ(log.Take(LogLevel::Warning, ""), 0);
}

} // namespace
} // namespace Marovane
