#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MovingBatch.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"

#include <cmath>
#include <fstream>

namespace Marovane {
namespace {

struct ClipListener : Component {
    static void Describe(TypeBuilder<ClipListener>& type) {
        type.Method("OnLeftFootstep", &ClipListener::OnStep);
        type.Method("OnRightFootstep", &ClipListener::OnStep);
        type.Method("OnTakePaintingLMAO", &ClipListener::OnTake);
    }

    void OnStep(const AnimationEvent& event) { steps += event.weight >= 0.5f; }
    void OnTake() { ++takes; }

    int steps = 0;
    int takes = 0;
};

class People : public EngineTest {
protected:
    People() {
        StageTheGame();

        GameObject& figure = SpawnYaml("template: people/figures/Tobbin");
        animator = figure.GetComponent<Animator>();
        listener = &figure.AddComponent<ClipListener>();
    }

    Animator* animator = nullptr;
    ClipListener* listener = nullptr;
};

TEST_F(People, EveryTrackOfTheirClipsFindsItsPart) {
    for (const AnimationChannel& channel : animator->Controller()->channels) {
        const auto bone = ParseEnum<HumanBone>(channel.target);
        EXPECT_TRUE(bone ? animator->BoneTransform(*bone) != nullptr
                         : animator->Owner().FindDescendant(channel.target) != nullptr)
            << channel.target;
    }
}

TEST_F(People, EachFootfallIsHeardOnceAtAnySpeed) {
    for (const float speed : {0.2f, 0.6f, 1.0f}) {
        animator->SetFloat("speed", speed);
        StepSeconds(0.6);
        listener->steps = 0;
        StepSeconds(3);
        EXPECT_EQ(listener->steps, 10) << speed;
    }
}

TEST_F(People, ABuyerTakesThePaintingOnceWhateverElseHappens) {
    for (const bool isToldToStop : {true, false}) {
        listener->takes = 0;
        animator->SetBool("throwingMoney", true);
        animator->SetTrigger("accepted");
        StepSeconds(1);
        EXPECT_EQ(listener->takes, 0);

        animator->SetTrigger("impressed");
        animator->SetBool("throwingMoney", !isToldToStop);
        StepSeconds(isToldToStop ? 0.8 : 6);
        EXPECT_EQ(listener->takes, 1);
        StepSeconds(3);
    }
}

TEST_F(People, TheyLeanIntoEveryChangeOfSpeedAndHeight) {
    // Sampled a whole breath apart, so that only the lean tells the samples apart.
    const auto lean = [&](float acc, float heightSpeed) {
        animator->SetFloat("acc", acc);
        animator->SetFloat("heightSpeed", heightSpeed);
        StepSeconds(3.4);
        return glm::degrees(std::asin(animator->BoneTransform(HumanBone::Spine)->Up().z));
    };

    const float upright = lean(0.0f, 0.0f);
    EXPECT_GT(lean(-45.0f, 0.0f), upright + 8.0f) << "into a start";
    EXPECT_LT(lean(45.0f, 0.0f), upright - 5.0f) << "back from a stop";
    EXPECT_GT(lean(0.0f, 3.0f), upright + 5.0f) << "up a step";
    EXPECT_LT(lean(0.0f, -3.0f), upright - 3.0f) << "down a step";
    EXPECT_NEAR(lean(0.0f, 0.0f), upright, 0.01f);
}

class Holding : public EngineTest {
protected:
    Holding() { StageTheGame(); }
};

TEST_F(Holding, WhatIsInTheHandStaysOutOfTheHeadWhateverTheyDo) {
    // Each way of standing, walking, feeling and gesturing, any of which may tilt the head or lift the shoulder of
    // the hand that holds something.
    const std::vector<std::string> doings = {"",
                                             "speed: 0.35",
                                             "speed: 1",
                                             "speed: 1, isSad: 1",
                                             "longIdle: 1",
                                             "inConversation: 1",
                                             "happy: 1",
                                             "sad: 1",
                                             "confused: 1",
                                             "inLove: 1",
                                             "shocked: 1",
                                             "angry: 1",
                                             "hopeful: 1",
                                             "suspicious: 1",
                                             "impatient: 1",
                                             "indifferent: 1",
                                             "clapping: 1",
                                             "talking: 1",
                                             "isWaving: 1",
                                             "evaluating: 1",
                                             "impressed: 1",
                                             "unimpressed: 1",
                                             "pitty: 1",
                                             "declined: 1",
                                             "accepted: 1, throwingMoney: 1"};

    for (const char* who : {"Ottavia", "Pia", "Corvin", "Brunna", "Lisandre", "Emeric", "Zenobia"}) {
        for (const std::string& doing : doings) {
            SCOPED_TRACE(fmt::format("{} {{{}}}", who, doing));
            GameObject& figure = SpawnYaml(fmt::format(
                "template: people/figures/{}\ncomponents: [!Animator {{startValues: {{carries: 1, {}}}}}]",
                who, doing));
            Transform* head = figure.GetComponent<Animator>()->BoneTransform(HumanBone::Head);
            const GameObject* hand = figure.FindDescendant("hand.L");
            ASSERT_NE(hand, nullptr);
            const MeshRenderer* held = hand->GetComponent<MeshRenderer>();
            ASSERT_TRUE(held && held->SharedMesh());

            // The head of people/models/Body, an ellipsoid about the middle of the head.
            float closest = 2.0f;
            for (int frame = 0; frame < 210; ++frame) {
                Step();
                for (const Vec3& point : held->SharedMesh()->Positions()) {
                    const Vec3 inHead =
                        head->InverseTransformPoint(hand->GetTransform().TransformPoint(point));
                    closest = std::min(closest,
                                       glm::length((inHead - Vec3{0, 0.34f, 0}) / Vec3{0.43f, 0.38f, 0.4f}));
                }
            }
            EXPECT_GE(closest, 1.0f) << "held through the head, in shares of its radius";
            figure.DestroyNow();
        }
    }
}

/// A townsperson walking across the distance at which it is drawn from coarser parts, seen as the town's camera
/// sees it, at the size of the game's window.
class FarFigure : public EngineTest {
protected:
    FarFigure() {
        Window::Open(Window::Kind::Offscreen, {1280, 720});
        RegisterTheGame();
        SpawnYaml("template: town/Sun");
        SpawnYaml("staticModel: !Model {shapes: [{box: [80, 0.2, 80], at: [0, -0.1, 30], color: C9BFB0}]}");
        GameObject& eye = SpawnYaml("{rotation: [16, 0, 0], components: [!Camera {fieldOfView: 40}]}");
        eye.SetTag("MainCamera");
        camera = &eye.RequireComponent<Camera>();
        camera->GetTransform().SetPosition({0, eyeHeight, 0});

        GameObject& figure = SpawnYaml("template: people/figures/Tobbin");
        batch = figure.GetComponent<MovingBatch>();
        animator = figure.GetComponent<Animator>();
    }

    /// Stands the figure where the camera sees it so far, and draws a frame.
    Bitmap DrawnAt(float seen) {
        const float pitch = glm::radians(16.0f);
        const float ahead = (seen - eyeHeight * std::sin(pitch)) / std::cos(pitch);
        batch->GetTransform().SetPosition({0, 0, ahead});
        Step();
        EXPECT_NEAR(camera->DistanceAsSeen(batch->GetTransform().Position()), seen, 1e-3f);
        return Graphics::Screenshot();
    }

    /// The pixels of two frames that differ by more than a shade in any channel.
    static int Changed(const Bitmap& a, const Bitmap& b) {
        int changed = 0;
        for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
            const Color32 x = a.Pixels()[i];
            const Color32 y = b.Pixels()[i];
            changed += std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)}) > 8;
        }
        return changed;
    }

    static void Keep(const std::string& name, const Bitmap& picture) {
        if (const char* folder = std::getenv("MAROVANE_SHOTS"))
            std::ofstream(Path(folder) / (name + ".png"), std::ios::binary) << AsText(picture.EncodePng());
    }

    static constexpr float eyeHeight = 4.0f;
    Camera* camera = nullptr;
    MovingBatch* batch = nullptr;
    Animator* animator = nullptr;
};

TEST_F(FarFigure, TurnsCoarseWithLessChangeThanAFrameOfItsOwnWalkMakes) {
    const float farFrom = batch->farFrom;
    ASSERT_GT(farFrom, 0.0f);

    // Seen at the switch, the change lies along the outline, the ends of the hair and the tools in the apron's
    // pocket: 790 to 940 pixels of 1280 x 720 by more than a shade, against 1,800 to 2,100 for a frame of the walk.
    for (const float turn : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(fmt::format("turned {} degrees from the camera", turn));
        batch->GetTransform().SetEulerAngles({0, turn, 0});
        batch->farFrom = farFrom;
        animator->SetEnabled(true);
        animator->SetFloat("speed", 1.0f);
        DrawnAt(farFrom / 2);
        StepSeconds(1.0);

        // What one frame of its walk changes, just short of the switch.
        const Bitmap walking = DrawnAt(farFrom - 0.2f);
        const int stepChange = Changed(walking, DrawnAt(farFrom - 0.2f));

        // The switch itself, in a pose held still, where it stands: its distance moved a hundredth either side.
        animator->SetEnabled(false);
        DrawnAt(farFrom);
        batch->farFrom = farFrom + 0.01f;
        const Bitmap near = DrawnAt(farFrom);
        ASSERT_FALSE(batch->IsDrawnFar());
        batch->farFrom = farFrom - 0.01f;
        const Bitmap far = DrawnAt(farFrom);
        ASSERT_TRUE(batch->IsDrawnFar());
        Keep(fmt::format("far-figure-{}-near", turn), near);
        Keep(fmt::format("far-figure-{}-far", turn), far);

        EXPECT_GT(stepChange, 0);
        EXPECT_LT(Changed(near, far), stepChange) << "the switch shows more than a frame of the walk";
    }
}

} // namespace
} // namespace Marovane
