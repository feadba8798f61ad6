/*
 * Plays, loops, resets and disables the layers that shake a camera, and checks the pose or field
 * of view that they leave behind and the events that they raise. The fixture switches the screen
 * shake option on. Spawn makes an object at (1, 2, 3) with one layer, ties the layer's events to
 * the fixture's counters and steps a frame; a test then plays the layer, steps time and compares
 * the transform and the counters.
 */
#include "WorldStage.h"
#include "game/saving/options/PlayerOptions.h"
#include "game/saving/options/SettingsConfigurer.h"
#include "game/world/cameras/CameraShakeLayers.h"

namespace Marovane::World {
namespace {

class CameraShake : public WorldStage {
protected:
    CameraShake() {
        Build("saving/Options");
        // Reverting comes before the option is set, so that it cannot undo it, and clears what an
        // earlier test may have left switched off.
        EXPECT_TRUE(Saving::SettingsConfigurer::Revert().IsValid());
        Saving::PlayerOptions::ScreenShake().Set(true);
    }

    template<class Layer>
    Layer& Spawn(const std::string& fields = "") {
        GameObject& object = SpawnYaml(fmt::format("{{position: [1, 2, 3], components: [!{} {{{}}}]}}",
                                                   TypeOf<Layer>().id.Name(), fields));
        Layer& layer = object.RequireComponent<Layer>();
        // The listeners go on before the step below, so an event raised in the first frame is
        // counted too.
        layer.onStart.Add([this] { ++starts; });
        layer.onLoop.Add([this](float, float, float) { ++loops; });
        layer.onReset.Add([this] { ++resets; });
        layer.onStartLoop.Add([this] { ++loopStarts; });
        Step(); // Its first frame attaches what it applies.
        return layer;
    }

    int starts = 0;
    int loops = 0;
    int resets = 0;
    int loopStarts = 0;
};

TEST_F(CameraShake, APlayOffsetsItsObjectAndSettlesBack) {
    auto& layer = Spawn<CameraShakeLerpLayer>();
    EXPECT_FLOAT_EQ(layer.Duration(), 1.0f);

    ASSERT_TRUE(layer.Play(true));
    EXPECT_FALSE(layer.Play(true)->IsRunning()) << "a second play while one runs ends at once";
    StepSeconds(0.5);
    const Vec3 halfWay = layer.GetTransform().LocalPosition();
    // Half way through the one second the offset is about one unit on each axis, which takes (1,
    // 2, 3) to (2, 3, 4).
    EXPECT_NEAR(halfWay.x, 2.0f, 0.05f);
    EXPECT_NEAR(halfWay.y, 3.0f, 0.05f);
    EXPECT_NEAR(halfWay.z, 4.0f, 0.05f);
    EXPECT_TRUE(layer.IsPlaying());

    StepSeconds(0.6);
    EXPECT_EQ(layer.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(layer.IsPlaying());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(resets, 1);
}

TEST_F(CameraShake, NothingMovesWithoutTheScreenShakeOption) {
    Saving::PlayerOptions::ScreenShake().Set(false);
    auto& layer = Spawn<CameraShakeRotationLayer>();
    layer.Play(true);
    StepSeconds(0.5);

    EXPECT_GT(loops, 0) << "the play and its events go on";
    EXPECT_EQ(layer.GetTransform().LocalRotation(), noRotation);
}

TEST_F(CameraShake, AnEmptyPlayOrOneOnAnInactiveObjectLeavesNoMark) {
    auto& layer = Spawn<CameraShakeLerpLayer>();
    layer.Play(0.0f, true);
    EXPECT_EQ(starts, 1);
    // No frame is stepped after the play, so a play of no length starts and resets within the call
    // itself.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(loops, 0);

    layer.Owner().SetActive(false);
    EXPECT_FALSE(layer.Play(true));
    EXPECT_EQ(starts, 1);
}

TEST_F(CameraShake, ALerpedResetEndsExactlyOnTheStartPose) {
    // The curve stays at one to its end. One that fell back to zero would already be at the start
    // pose when the play ends, and the lerped reset would have nothing to show.
    auto& layer = Spawn<CameraShakeLerpLayer>("resetMode: Lerp, xCurve: [[0, 1], [1, 1]]");
    layer.Play(0.3f, true);
    StepSeconds(0.3);
    Step(3);
    EXPECT_NE(layer.GetTransform().LocalPosition(), Vec3(1, 2, 3)) << "a lerped reset takes 0.1 s";
    EXPECT_EQ(resets, 0);

    Step(5);
    EXPECT_EQ(layer.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(layer.IsPlaying());
}

TEST_F(CameraShake, ALoopStartsOnceAndADisabledOneWaitsForStopLoop) {
    auto& layer = Spawn<CameraShakeLerpLayer>();
    layer.PlayLoop();
    layer.PlayLoop();
    StepSeconds(2.5);
    EXPECT_EQ(loopStarts, 1);
    EXPECT_GE(starts, 2);

    // Disabling puts the pose back at once, with no frame between, but the loop still counts as
    // begun: the PlayLoop after enabling does nothing in 1.5 s, longer than one play, until
    // StopLoop has been called.
    layer.SetEnabled(false);
    EXPECT_EQ(layer.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    layer.SetEnabled(true);
    layer.PlayLoop();
    StepSeconds(1.5);
    EXPECT_EQ(loopStarts, 1);
    EXPECT_FALSE(layer.IsPlaying());

    layer.StopLoop();
    layer.PlayLoop();
    EXPECT_EQ(loopStarts, 2);
}

TEST_F(CameraShake, AFieldOfViewLayerWidensItsCameraAndGivesItBack) {
    Camera& camera =
        SpawnYaml("{tag: MainCamera, components: [!Camera {fieldOfView: 60}]}").RequireComponent<Camera>();
    // The camera is spawned first because Spawn already steps the frame in which the layer
    // attaches. With the curve held at one the layer adds three degrees, 60 to 63.
    auto& layer = Spawn<CameraShakeFOVLayer>("xCurve: [[0, 1], [1, 1]]");
    ASSERT_EQ(layer.ShakenCamera(), &camera);

    layer.Play(true);
    Step(2);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 63.0f);
    layer.SetEnabled(false);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f);
}

TEST_F(CameraShake, AFieldOfViewLayerDisabledBeforeItsFirstFrameLeavesTheCameraAlone) {
    Camera& camera =
        SpawnYaml("{tag: MainCamera, components: [!Camera {fieldOfView: 60}]}").RequireComponent<Camera>();
    // Spawn would step a frame, so the object is made inactive here, and enabling and disabling
    // both happen before the layer's first one.
    GameObject& object = SpawnYaml("{active: false, components: [!CameraShakeFOVLayer {}]}");
    object.SetActive(true);
    object.RequireComponent<CameraShakeFOVLayer>().SetEnabled(false);
    Step(2);

    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f);
}

} // namespace
} // namespace Marovane::World
