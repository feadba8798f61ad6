/*
 * Runs small scenes frame by frame and checks where the camera brain puts the view. The fixture
 * spawns the view object with its brain; virtual cameras then compete by priority, and Step lets
 * the brain cut or blend to the winner and write its position and lens to the view. Sixty steps
 * make one second, so the expected numbers follow from frame counts. Later tests add followers,
 * walls, groups and occluders to the same view, and a change to a scene shows after the next Step
 * unless noted.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/GroupFraming.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/camera/SeeThroughOccluders.h"
#include "engine/camera/TargetGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/RegisterTypes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class CameraBrainTest : public EngineTest {
protected:
    // The types are registered before the spawn, because the YAML names them.
    CameraBrainTest() {
        Types().Add<Camera>();
        Types().Add<MeshRenderer>();
        RegisterPhysicsTypes(Types());
        RegisterCameraTypes(Types());
        // The wildcard rule stands before the exact one, so taking the first match would give a
        // cut where the two-second blend from Left to Far is due.
        view = &SpawnYaml(R"(
components:
  - !Camera {enabled: false}
  - !CameraBrain
    defaultBlend: {style: Linear, duration: 1}
    customBlends: !CameraBlendTable [{from: "*", to: Far, blend: Cut}, {from: Left, to: Far, blend: {style: Linear, duration: 2}}]
)")
                    .GetTransform();
    }

    // Makes a shot at (x, 0, 0). The doubled braces in the pattern are fmt's escape for the
    // literal braces of the YAML.
    static VirtualCamera& Shot(const std::string& name, float x, int priority) {
        const auto yaml =
            fmt::format("{{name: {}, position: [{}, 0, 0], components: [!VirtualCamera {{}}]}}", name, x);
        auto& camera = SpawnYaml(yaml).RequireComponent<VirtualCamera>();
        camera.priority = priority;
        return camera;
    }

    void ExpectViewAt(Vec3 expected) const {
        const Vec3 at = view->Position();
        EXPECT_LT(glm::distance(at, expected), 0.02f) << at.x << ", " << at.y << ", " << at.z;
    }

    // The object that carries the brain, and so what the shots move.
    Transform* view = nullptr;
};

TEST_F(CameraBrainTest, ItCutsToTheFirstBlendsWithoutJumpsAndHoldsWithNone) {
    VirtualCamera& left = Shot("Left", -4, -10);
    VirtualCamera& right = Shot("Right", 4, -20);
    right.fieldOfView = 60;
    // With nothing to blend from, the first shot is taken at once. Priorities may be negative: -10
    // beats -20.
    Step();
    ExpectViewAt({-4, 0, 0});

    right.priority = 20;
    // Half of the one-second linear blend: from -4 to 4 gives 0, and a field of view of 50 lies
    // midway between 40 and the 60 set above.
    Step(30);
    ExpectViewAt({0, 0, 0});
    EXPECT_NEAR(view->Owner().RequireComponent<Camera>().fieldOfView, 50, 0.1f);

    // Destroyed in mid-blend, the right shot leaves the view at 0. The new blend starts from
    // there, so half of the way to -4 is -2; starting from the lost shot's 4 would give 0.
    right.Owner().DestroyNow();
    Step(30);
    ExpectViewAt({-2, 0, 0});

    // With no shot left the view stops where it is, even though the blend to -4 was only half
    // done.
    left.SetEnabled(false);
    Step(60);
    ExpectViewAt({-2, 0, 0});
}

// A shot that comes after the picture has stood still for longer than a blend would take, as behind a crossing's
// fade, cuts in; after a moment's gap, as between a talk's shot and the walk's, it still blends.
TEST_F(CameraBrainTest, AfterHoldingStillForLongerThanTheBlendTheNextShotCutsIn) {
    const struct {
        int heldFrames;
        float x;
    } cases[] = {{30, 20}, {61, 40}}; // Halfway across the default blend of a second, or there.
    for (const auto& each : cases) {
        VirtualCamera& before = Shot("Before", 0, 10);
        // Longer than the 60 frames of a blend, so the view rests at 0 whether this shot blended
        // in or cut.
        Step(70);
        ExpectViewAt({0, 0, 0});

        before.Owner().DestroyNow();
        Step(each.heldFrames);
        ExpectViewAt({0, 0, 0});

        VirtualCamera& after = Shot("After", 40, 10);
        Step(30);
        ExpectViewAt({each.x, 0, 0});
        after.Owner().DestroyNow();
        Step();
    }
}

TEST_F(CameraBrainTest, TheMostExactCustomBlendWins) {
    Shot("Left", 0, 1);
    Step();
    VirtualCamera& far = Shot("Far", 8, 2);
    // Half of the two seconds from Left to Far, so 4 of 8. The wildcard's cut, or the default
    // blend of one second, would already stand at 8.
    Step(60);
    ExpectViewAt({4, 0, 0});

    Shot("Other", 0, 3);
    // Lets the default blend to Other finish. From Other to Far just the wildcard rule fits, so
    // the next single frame cuts to 8.
    Step(70);
    far.priority = 4;
    Step();
    ExpectViewAt({8, 0, 0});
}

TEST_F(CameraBrainTest, AFollowCameraTrailsAimsWarpsAndStaysOutOfWalls) {
    GameObject& stage = SpawnYaml(R"(
children:
  - {name: Walker}
  - {name: Wall, active: false, position: [10, 0, -6], components: [!BoxCollider {size: [4, 4, 2]}]}
  - components:
      - !Composer {}
      - !CameraCollider {radius: 0.5}
      - !Transposer {followOffset: [0, 0, -10], damping: 1}
      - !VirtualCamera {follow: Walker, lookAt: Walker})");
    Step();
    ExpectViewAt({0, 0, -10});

    stage.Child(0).GetTransform().SetPosition({10, 0, 0});
    // Damping is the time after which a hundredth of the way is left. Half a second at damping 1
    // leaves a tenth, so of the 10 units 9 are covered, and the aim from (9, 0, -10) to the walker
    // is (1, 0, 10).
    Step(30);
    ExpectViewAt({9, 0, -10});
    EXPECT_LT(AngleBetween(view->Forward(), Vec3(1, 0, 10)), 0.1f);

    // Puts the camera at its goal without trailing, so that the wall alone decides the next
    // position. The wall spans z from -7 to -5, and its face towards the walker plus the radius of
    // 0.5 gives -4.5.
    stage.GetComponentInChildren<VirtualCamera>()->ForceCameraPosition({10, 0, -10}, noRotation);
    stage.Child(1).SetActive(true);
    Step();
    ExpectViewAt({10, 0, -4.5f});

    stage.Child(1).SetActive(false);
    // The way back is damped again: of the 5.5 units from -4.5 to -10 a tenth, 0.55, is left after
    // half a second.
    Step(30);
    ExpectViewAt({10, 0, -9.45f});
}

TEST_F(CameraBrainTest, WhatStandsBeforeTheTargetOnItsLayersIsSeenThroughUntilTheWayIsClear) {
    auto& seeThrough = view->Owner().AddComponent<SeeThroughOccluders>();
    seeThrough.layers = LayerMask::Only(8);
    seeThrough.trackedOffset = {0, 1, 0};
    seeThrough.share = 0.5f;
    seeThrough.seconds = 0.5f;

    GameObject& stage = SpawnYaml(R"(
children:
  - {name: Walker}
  - {name: Before, layer: 8, components: [!MeshRenderer {}]}
  - {name: Aside, layer: 8, components: [!MeshRenderer {}]}
  - {name: Solid, components: [!MeshRenderer {}]}
  - {position: [0, 1, -10], components: [!VirtualCamera {follow: Walker, lookAt: Walker}]})");
    // These renderers have no mesh, so their bounds are set by hand to put them on or off the line
    // of sight.
    const auto place = [&](int child, Vec3 center) {
        stage.Child(child).RequireComponent<MeshRenderer>().SetWorldBounds({center, Vec3(1)});
    };
    place(1, {0, 1, -5});
    place(2, {4, 1, -5});
    place(3, {0, 1, -5});
    const auto shares = [&] {
        return std::vector<float>{seeThrough.ShareOf(stage.Child(1).RequireComponent<MeshRenderer>()),
                                  seeThrough.ShareOf(stage.Child(2).RequireComponent<MeshRenderer>()),
                                  seeThrough.ShareOf(stage.Child(3).RequireComponent<MeshRenderer>())};
    };

    // A quarter of a second is half of the fade, so half of the 0.5 share. The shares compared
    // with EXPECT_EQ below must land exactly on their end value and not merely approach it.
    Step(15);
    EXPECT_NEAR(shares()[0], 0.25f, 0.02f) << "on its way";
    Step(30);
    EXPECT_EQ(shares(), (std::vector<float>{0.5f, 0, 0}))
        << "only what is before the target, of those layers";
    EXPECT_EQ(stage.Child(1).RequireComponent<MeshRenderer>().Properties().GetFloat("_SeeThrough"), 0.5f);

    place(1, {0, 1, -15}); // Behind the camera.
    Step(60);
    EXPECT_EQ(shares(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(stage.Child(1).RequireComponent<MeshRenderer>().Properties().GetFloat("_SeeThrough"), 0.0f);

    // From the camera at (0, 1, -10) the centre is about 3.16 away, within 3.5, so it fades
    // although it is off the line to the target.
    seeThrough.nearerThan = 3.5f;
    place(2, {3, 1, -11});
    Step(60);
    EXPECT_EQ(shares(), (std::vector<float>{0, 0.5f, 0})) << "what the camera is about to stand in";
    place(2, {4, 1, -5});

    place(1, {0, 1, -5});
    Step(60);
    // No Step follows: disabling must itself reset the property, since nothing would fade it back
    // afterwards.
    seeThrough.SetEnabled(false);
    EXPECT_EQ(stage.Child(1).RequireComponent<MeshRenderer>().Properties().GetFloat("_SeeThrough"), 0.0f)
        << "whole again when nothing sees through it";
}

// Close to the lens a pattern is seen as a large stippled shape, not through: there it may leave out more.
TEST_F(CameraBrainTest, WhatComesCloseToTheLensIsLeftOutByItsOwnShareInTheSameTime) {
    auto& seeThrough = view->Owner().AddComponent<SeeThroughOccluders>();
    seeThrough.layers = LayerMask::Only(8);
    seeThrough.share = 0.5f;
    seeThrough.seconds = 0.5f;
    seeThrough.nearerThan = 3.5f;

    GameObject& stage = SpawnYaml(R"(
children:
  - {name: Walker}
  - {name: Before, layer: 8, components: [!MeshRenderer {}]}
  - {name: Close, layer: 8, components: [!MeshRenderer {}]}
  - {position: [0, 1, -10], components: [!VirtualCamera {follow: Walker, lookAt: Walker}]})");
    auto& before = stage.Child(1).RequireComponent<MeshRenderer>();
    auto& close = stage.Child(2).RequireComponent<MeshRenderer>();
    before.SetWorldBounds({{0, 0.5f, -5}, Vec3(1)});

    // A negative nearShare falls back to share, here 0.5. The fade takes the same 0.5 seconds
    // whatever its depth, so 15 frames give half of any share: 0.1 of 0.2, 0.5 of 1.
    const struct {
        float nearShare;
        float halfway;
        float faded;
    } cases[] = {{-1.0f, 0.25f, 0.5f}, {1.0f, 0.5f, 1.0f}, {0.2f, 0.1f, 0.2f}};
    for (const auto& each : cases) {
        seeThrough.nearShare = each.nearShare;
        close.SetWorldBounds({{3, 1, -11}, Vec3(1)});
        Step(15);
        EXPECT_NEAR(seeThrough.ShareOf(close), each.halfway, 0.02f) << each.nearShare;
        Step(30);
        EXPECT_EQ(seeThrough.ShareOf(close), each.faded) << each.nearShare;
        EXPECT_EQ(seeThrough.ShareOf(before), 0.5f) << "what hides the target keeps the share";

        close.SetWorldBounds({{9, 1, -5}, Vec3(1)});
        Step(30);
        EXPECT_EQ(seeThrough.ShareOf(close), 0.0f) << each.nearShare << ": whole again in the same time";
    }
}

TEST_F(CameraBrainTest, AGroupIsFramedWholeWithinTheRetreatAndForgetsDestroyedMembers) {
    GameObject& stage = SpawnYaml(R"(
children:
  - {name: A, position: [-2, 0, 0]}
  - {name: B, position: [6, 0, 0]}
  - {name: Group, components: [!TargetGroup [{target: A, weight: 3}]]}
  - position: [0, 0, -5]
    components: [!VirtualCamera {lookAt: Group, fieldOfView: 60}, !GroupFraming {fill: 1}])");
    auto& group = *stage.GetComponentInChildren<TargetGroup>();
    // A at -2 with weight 3 and B at 6 with weight 1 centre on (-6 + 6) / 4 = 0. B is 6 from
    // there, and a sphere of radius 6 fills a 60 degree lens at 6 / sin 30 = 12.
    group.AddMember(stage.Child(1).GetTransform());
    Step();
    ExpectViewAt({0, 0, -12});

    // The retreat counts from the shot's own place at -5, so 4 more gives -9, and an empty group
    // gives -5 back.
    stage.GetComponentInChildren<GroupFraming>()->maxRetreat = 4;
    Step(120);
    ExpectViewAt({0, 0, -9});

    group.RemoveMember(stage.Child(1).GetTransform());
    stage.Child(0).DestroyNow();
    Step(120);
    EXPECT_TRUE(group.IsEmpty());
    ExpectViewAt({0, 0, -5});
}

// On an upright window the width is the narrower: the camera backs away further, and a wide one changes nothing.
// A lens that keeps the wide frame upright holds the group as a wide window does, from where it stands there.
TEST_F(CameraBrainTest, AGroupIsFramedByTheNarrowerSideOfTheWindow) {
    GameObject& stage = SpawnYaml(R"(
children:
  - {name: A, position: [-6, 0, 0]}
  - {name: B, position: [6, 0, 0]}
  - {name: Group, components: [!TargetGroup [{target: A}, {target: B}]]}
  - {name: Main, tag: MainCamera, components: [!Camera {}]}
  - position: [0, 0, -5]
    components: [!VirtualCamera {lookAt: Group, fieldOfView: 60}, !GroupFraming {fill: 1, damping: 0.1}])");
    auto& main = stage.Child(3).RequireComponent<Camera>();
    auto& lens = stage.Child(4).RequireComponent<VirtualCamera>();
    // At aspect 0.5 the half angle across is atan(0.5 * tan 30), about 16.1 degrees, and 6 / sin
    // 16.1 gives 21.633. The last row repeats the first to show that nothing carries over from the
    // rows between.
    const struct {
        float aspect;
        bool keepsWideFrame;
        float distance;
    } cases[] = {{16.0f / 9.0f, false, 12.0f}, {1.0f, false, 12.0f},        {0.5f, false, 21.633f},
                 {0.5f, true, 12.0f},          {16.0f / 9.0f, true, 12.0f}, {16.0f / 9.0f, false, 12.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aspect << (c.keepsWideFrame ? ", keeping the wide frame" : ""));
        main.SetAspect(c.aspect);
        lens.keepsWideFrame = c.keepsWideFrame;
        // Long enough at damping 0.1 to settle from the previous row's distance.
        Step(120);
        ExpectViewAt({0, 0, -c.distance});
    }
}

// Upright, a lens that keeps the wide frame shows across what the window turned on its side shows across, up to a
// 16 : 9 window's width, and so all that a wide window shows; a wide window's lens is as written.
TEST_F(CameraBrainTest, ALensKeepingTheWideFrameWidensUprightOnly) {
    GameObject& stage = SpawnYaml(R"(
children:
  - {name: Main, tag: MainCamera, components: [!Camera {}]}
  - {name: Keeping, components: [!VirtualCamera {fieldOfView: 60, keepsWideFrame: true, priority: 2}]}
  - {name: Plain, components: [!VirtualCamera {fieldOfView: 60, priority: 1}]})");
    auto& main = stage.Child(0).RequireComponent<Camera>();
    const auto& keeping = stage.Child(1).RequireComponent<VirtualCamera>();
    const auto& plain = stage.Child(2).RequireComponent<VirtualCamera>();
    // Upright, the vertical angle is 2 * atan(tan 30 * wideAspect / aspect). For 3 : 4 that is 2 *
    // atan(0.577 * 1.333 / 0.75), or 91.493. At 1 : 2 the turned window would be 2 : 1, and the
    // cap at 16 : 9 holds the angle to 128.055.
    const struct {
        const char* name;
        float aspect;
        float wideAspect; ///< Of the wide window whose frame it keeps.
        float vertical;
    } cases[] = {
        {"16 : 9", 16.0f / 9.0f, 16.0f / 9.0f, 60.0f},
        {"square", 1.0f, 1.0f, 60.0f},
        {"3 : 4 keeps 4 : 3", 0.75f, 4.0f / 3.0f, 91.493f},
        {"9 : 16 keeps 16 : 9", 9.0f / 16.0f, 16.0f / 9.0f, 122.552f},
        {"1 : 2 keeps no more than 16 : 9", 0.5f, 16.0f / 9.0f, 128.055f},
        {"a tall phone's", 9.0f / 19.5f, 16.0f / 9.0f, 131.576f},
        {"2 : 1", 2.0f, 2.0f, 60.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main.SetAspect(c.aspect);
        // One frame is enough, because the same shot stays live and no blend starts.
        Step();
        EXPECT_NEAR(keeping.State().fieldOfView, c.vertical, 0.01f);
        EXPECT_NEAR(view->Owner().RequireComponent<Camera>().fieldOfView, c.vertical, 0.01f);
        EXPECT_EQ(plain.State().fieldOfView, 60.0f);

        // The horizontal angle, in degrees, that a vertical angle spans at an aspect. It checks
        // the table's figures against the rule itself.
        const auto across = [](float vertical, float aspect) {
            return 2.0f * std::atan(std::tan(vertical * degreesToRadians / 2.0f) * aspect) / degreesToRadians;
        };
        EXPECT_NEAR(across(c.vertical, c.aspect), across(60.0f, c.wideAspect), 0.01f);
        // The angle as written stays available beside the widened one.
        EXPECT_EQ(keeping.FramedAngle(), 60.0f);
    }
}

} // namespace
} // namespace Engine
