/*
 * Checks the cameras that follow, converse and blend, and what hangs on the view: the viewport,
 * the depth of field and the water. The fixture spawns one view object that carries the camera,
 * its brain, the viewport and two nested regions, and places a player inside the outer one. Tests
 * move the player or the view, step long enough for regions and blends to settle, and compare
 * positions within a small distance. Blends between cameras are cuts, so those take no time of
 * their own.
 */
#include "WorldStage.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/effects/PostProcessVolume.h"
#include "engine/graphics/effects/VolumeEffects.h"
#include "game/contracts/view/ViewportExts.h"
#include "game/world/cameras/CameraControllers.h"
#include "game/world/cameras/TraversalTranspose.h"
#include "game/world/weather/ViewEffects.h"

namespace Marovane::World {
namespace {

// Prints the vector that it got, so a failure shows where the camera really was. Near means less
// than 0.1 in a straight line, not on each axis.
MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 0.1f;
}

class Cameras : public WorldStage {
protected:
    Cameras() {
        // The player starts at z = -8, in Square but outside Lakeside, which lies around z = 6. At
        // x = 8 an actor is out of both, which the tests use to get the camera's own settings
        // back.
        view = &SpawnYaml(R"(
components:
  - !Camera
  - !CameraBrain {defaultBlend: Cut}
  - !MainViewport
  - !MonoActorRegionTracker
  - !CubeRegion {region: town/Regions/Square, origin: [-8, 0, 0], size: [4, 1, 40], isStaticRegion: true}
  - !CubeRegion {region: town/Regions/Lakeside, origin: [-8, 0, 6], size: [4, 1, 4], isStaticRegion: true}
)");
        player = &Place("townspeople/Pia", {-8, 0, -8});
        BeginCareer();
    }

    // Makes the follow camera with three sets of settings: its own offset and one for each region.
    // Its priority of 10 is turned to -10 until the controller is activated. The caller owns the
    // controller, and keeps it while the camera is being checked.
    std::unique_ptr<ICameraController> MakeFollowCamera() {
        auto controller = LoadYaml<CameraControllerConfig>(R"(!VirtualCameraControllerConfig
activationMode: InvertPriority
virtualCameraPrefab: !Template
  name: pf_follow
  components:
    - !VirtualCamera {priority: 10}
    - !TraversalTranspose
      damping: 0
      interpSpeed: 30
      followSettings: {followOffset: [0, 5, -9], predictionCompensation: 1, predictionZMax: 2}
    - !TraversalTransposeRegionModifier
      region: town/Regions/Square
      overrideFollowSettings: {followOffset: [0, 3, -4]}
    - !TraversalTransposeRegionModifier # Inside the other, so entered after it.
      region: town/Regions/Lakeside
      overrideFollowSettings: {followOffset: [0, 4, -6]}
)")
                              ->Create({}, noRotation);
        controller->Follow(*player);
        controller->LookAt(*player);
        return controller;
    }

    // From the player to the camera, so it compares directly with a followOffset.
    Vec3 Offset() const { return view->GetTransform().Position() - player->Position(); }

    GameObject* view = nullptr;
    Actors::ActorEntity* player = nullptr;
};

TEST_F(Cameras, AControllerSwitchesItsCameraByPriority) {
    const auto controller = MakeFollowCamera();
    const auto& camera = Scenes::FindObject("vc_follow")->RequireComponent<VirtualCamera>();
    EXPECT_EQ(camera.priority, -10);

    // Activated twice on purpose: if the second call turned the priority round again, it would be
    // back at -10.
    controller->SetActive(true);
    controller->SetActive(true);
    EXPECT_EQ(camera.priority, 10);
}

TEST_F(Cameras, TheFollowCameraTakesARegionsSettingsAndLeadsAWalk) {
    // The tracker must have put the player in her region before the camera exists, so that the
    // camera has to ask for the region and cannot wait for an entry.
    Step(framesForRegions);
    const auto controller = MakeFollowCamera();
    StepSeconds(1);
    EXPECT_THAT(Offset(), IsNear(Vec3(0, 3, -4))) << "in the region before the camera was made";

    Put(*player, {8, 0, -8});
    StepSeconds(1);
    EXPECT_THAT(Offset(), IsNear(Vec3(0, 5, -9)));

    player->Motor().SetTarget({8, 0, 8});
    StepSeconds(2);
    // She is still walking along +z, and the lead is capped by predictionZMax at 2, so the
    // camera's z offset goes from -9 to -7.
    EXPECT_THAT(Offset(), IsNear(Vec3(0, 5, -7)));
}

// A region inside another is entered after it, and its settings hold there; walking out of it again, the camera
// takes the outer region's back, not its own.
TEST_F(Cameras, TheFollowCameraTakesTheInnerOfTwoRegionsAndFallsBackToTheOuter) {
    Step(framesForRegions);
    const auto controller = MakeFollowCamera();
    StepSeconds(1);
    ASSERT_THAT(Offset(), IsNear(Vec3(0, 3, -4)));

    // Enters the inner region twice and leaves it by either side, since a modifier that was not
    // removed properly might show only on the second visit.
    for (const float z : {-2.0f, 6.0f, 1.0f, 6.0f, -8.0f}) {
        Put(*player, {-8, 0, z});
        StepSeconds(1);
        EXPECT_THAT(Offset(), IsNear(z == 6.0f ? Vec3(0, 4, -6) : Vec3(0, 3, -4))) << "at z = " << z;
    }
    Put(*player, {8, 0, -8});
    StepSeconds(1);
    EXPECT_THAT(Offset(), IsNear(Vec3(0, 5, -9))) << "out of both";
}

TEST_F(Cameras, TheConversationCameraKeepsOffTheSpeakersLineAndLooksAtThem) {
    Actors::ActorEntity& partner = Place("townspeople/Tobbin", {-8, 0, -6});
    GameObject& rig = SpawnYaml(R"(
active: false
components: [!VirtualCamera {}, !ConversationTranspose {lookBetween: 0.5, viewDistance: 4, pitch: 30}]
)");
    rig.SetParent(&player->Owner());
    rig.SetActive(true);

    // Half way between the speakers at z = -8 and z = -6, as lookBetween is 0.5.
    const Vec3 focus(-8, 0, -7);
    // The place from which a camera looks at the focus on this bearing, with the rig's own
    // viewDistance of 4 and pitch of 30.
    const auto at = [&](float bearing) {
        return focus + FromEuler({-30, bearing, 0}) * Axis::forward * 4.0f;
    };
    // The speakers stand along z, so their line has bearings 0 and 180. A camera less than 30
    // degrees off it is moved out to 30 on its own side: 10 goes to 30, -10 to -30 and 170 to 150.
    // At 80 it is already clear and keeps its bearing.
    const struct {
        float from;
        float to;
    } cases[] = {{10, 30}, {-10, -30}, {170, 150}, {80, 80}};
    player->onConversationStart.Raise(&partner);
    for (const auto& c : cases) {
        rig.GetTransform().SetPosition(at(c.from));
        Step();
        EXPECT_THAT(rig.GetTransform().Position(), IsNear(at(c.to))) << c.from;
        const Vec3 sight = Normalized(focus + Vec3(0, 1.2f, 0) - at(c.to));
        EXPECT_THAT(rig.GetTransform().Rotation() * Axis::forward, IsNear(sight)) << c.from;
    }

    // Talking to herself puts both speakers and the camera at one point. The directions between
    // them have no length, and normalizing one without a check would give a position that is not a
    // number.
    player->onConversationStart.Raise(player);
    rig.GetTransform().SetPosition(player->Position());
    Step();
    EXPECT_TRUE(IsFinite(rig.GetTransform().Position())) << "alone, with the camera on top of her";
}

// A list of actors is written in place or shared by name; a whitelist of none lets nobody through.
TEST_F(Cameras, TheTalkCameraComesOnOnlyForThoseOnItsList) {
    Actors::ActorEntity& partner = Place("townspeople/Tobbin", {-8, 0, -6});
    // The argument lands right after "useWhitelist: true", so it brings its own comma. An empty
    // one leaves the whitelist in use with nobody on it.
    const auto rigFor = [&](const char* whitelist) -> const Component& {
        GameObject& rig = SpawnYaml(fmt::format(R"(
active: false
components:
  - !VirtualCamera {{}}
  - !MonoVirtualCamera
  - !ActorConversationCamera {{useWhitelist: true{}}}
)",
                                                whitelist));
        rig.SetParent(&player->Owner());
        rig.SetActive(true);
        return rig.RequireComponent<VirtualCamera>();
    };
    const Component& townspeople = rigFor(", whitelist: people/Actors/Townspeople");
    const Component& ottaviaOnly = rigFor(", whitelist: [people/Actors/Ottavia]");
    const Component& nobody = rigFor("");
    Step();

    player->onConversationStart.Raise(&partner);
    Step();
    EXPECT_TRUE(townspeople.IsEnabled());
    EXPECT_FALSE(ottaviaOnly.IsEnabled());
    EXPECT_FALSE(nobody.IsEnabled());

    player->onConversationStop.Raise(&partner);
    Step();
    EXPECT_FALSE(townspeople.IsEnabled());
}

// The mark that a stall's camera follows leaves the painter for the stall while anything of it stands, and
// comes back once it is packed up.
TEST_F(Cameras, TheStallsMarkGoesToWhatStandsAndBackToThePainter) {
    GameObject& stall = SpawnYaml(R"(
children:
  - {name: Stall, components: [!TargetGroup]}
  - {name: Easel, position: [6, 0, 2], active: false, components: [!VistaneTargetGroupBlender {targetGroup: Stall}]}
  - {name: Table, position: [2, 0, 2], active: false, components: [!VistaneTargetGroupBlender {targetGroup: Stall}]}
  - name: Mark
    components: [!InterpolatedGalleryCameraTarget {galleryTarget: Stall, actor: people/Actors/Pia, targetGroup: Stall}]
)");
    const Transform& mark = stall.Child(3).GetTransform();
    // Children are found by their order in the YAML: 1 is the easel, 2 the table and 3 the mark.
    // The three seconds let the blend finish before the mark is measured.
    const auto setUp = [&](bool easel, bool table) {
        stall.Child(1).SetActive(easel);
        stall.Child(2).SetActive(table);
        StepSeconds(3);
    };
    Step();
    EXPECT_THAT(mark.Position(), IsNear(player->Position()));

    setUp(true, false);
    EXPECT_THAT(mark.Position(), IsNear(Vec3(6, 0, 2)));
    setUp(true, true);
    EXPECT_THAT(mark.Position(), IsNear(Vec3(4, 0, 2))) << "between the two";

    setUp(false, false);
    EXPECT_THAT(mark.Position(), IsNear(player->Position()));
}

TEST_F(Cameras, TheViewportFollowsItsCamera) {
    const IViewport& viewport = *Inject::Get<IViewport>();
    view->GetTransform().SetPositionAndRotation({3, 2, 1}, FromEuler({0, 120, 0}));
    const Vec3 point = ViewportExts::CalculateOffsetPosition(viewport, {0.2f, 0.7f}, 10);

    EXPECT_THAT(Vec3(viewport.WorldToViewportPoint(point), 0), IsNear(Vec3(0.2f, 0.7f, 0)));
    // The point is 0.2 from the left edge and 0.3 from the nearer of the other two, so a margin of
    // 0.19 still holds it and 0.21 does not.
    EXPECT_TRUE(viewport.Contains(point, 0.19f));
    EXPECT_FALSE(viewport.Contains(point, 0.21f));
    // Straight behind the camera, a point would project to the middle of the view, so its depth
    // has to be tested as well.
    EXPECT_FALSE(viewport.Contains(viewport.Position() - viewport.Direction(), 0));
}

TEST_F(Cameras, TheFocusKeepsToAnActorAlongTheViewAndTheWaterToTheCamera) {
    GameObject& focus = SpawnYaml(R"(
components:
  - !PostProcessVolume {profile: {effects: [!DepthOfField {strength: 1, focusDistance: 2}]}}
  - !DofOnActorPostprocessing {lookTarget: people/Actors/Pia}
)");
    GameObject& lake = SpawnYaml(R"(
position: [0, -1.1, 0]
model: !Model {shapes: [{box: [40, 0.1, 40]}]}
components: [!WaterCameraFollow {}]
)");
    const auto& volume = focus.RequireComponent<PostProcessVolume>();
    const auto& water = lake.RequireComponent<Renderer>();
    const Vec3 extents = water.WorldBounds().extents;

    // Ten ahead and three to the side of a camera that looks along +x.
    view->GetTransform().SetPositionAndRotation(player->Position() + Vec3(-10, 1.5f, 3),
                                                FromEuler({0, 90, 0}));
    Step(2);
    ASSERT_NE(volume.Find<DepthOfField>(), nullptr);
    // Measured along the view, the actor is 10 away; in a straight line it would be about 10.5,
    // because the camera is also 3 to the side and 1.5 up.
    EXPECT_NEAR(volume.Find<DepthOfField>()->focusDistance, 10, 0.01f);
    // The camera stands at (-18, 1.5, -5). The water takes its x and z but keeps its own height of
    // -1.1, and its size.
    EXPECT_THAT(water.WorldBounds().center, IsNear(Vec3(-18, -1.1f, -5)));
    EXPECT_THAT(water.WorldBounds().extents, IsNear(extents));

    focus.RequireComponent<DofOnActorPostprocessing>().SetEnabled(false);
    view->GetTransform().SetPosition({30, 4, 30});
    Step(2);
    EXPECT_NEAR(volume.Find<DepthOfField>()->focusDistance, 10, 0.01f) << "a disabled focus still moved";
    EXPECT_THAT(water.WorldBounds().center, IsNear(Vec3(30, -1.1f, 30)));
}

} // namespace
} // namespace Marovane::World
