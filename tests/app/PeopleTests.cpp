#include "engine/animation/Animator.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"

#include <cmath>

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

} // namespace
} // namespace Marovane
