#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MovingBatch.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>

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

    static constexpr std::array holders = {"Ottavia",  "Pia",    "Corvin", "Brunna",
                                           "Lisandre", "Emeric", "Zenobia"};

    /// One who holds something, started with the values of the controller's parameters.
    GameObject& Spawn(const char* who, std::string_view values) {
        return SpawnYaml(fmt::format(
            "template: people/figures/{}\ncomponents: [!Animator {{startValues: {{{}}}}}]", who, values));
    }
};

/// What a figure's torso fills, measured from the mesh of its `spine` part: at each height, the ellipse that
/// reaches as far out to the sides and to the front and back as the mesh does there, between the heights of its
/// rings.
class Torso {
public:
    explicit Torso(const GameObject& spine) : spine(spine.GetTransform()) {
        for (const Vec3& point : spine.GetComponent<MeshRenderer>()->SharedMesh()->Positions()) {
            // Only points about the side or the front of the middle count for that reach, so that a strap or a
            // scarf's tail on the back does not widen the whole torso.
            if (std::abs(point.z) < 0.6f * std::abs(point.x))
                Widen(sides, point.y, std::abs(point.x));
            if (std::abs(point.x) < 0.6f * std::abs(point.z))
                Widen(fronts, point.y, std::abs(point.z));
        }
    }

    /// How far out of the torso a point of the world is, in shares of the ellipse at its height.
    float Outside(Vec3 world) const {
        const Vec3 point = spine.InverseTransformPoint(world);
        const Vec2 reach{ReachAt(sides, point.y), ReachAt(fronts, point.y)};
        if (reach.x <= 0.0f || reach.y <= 0.0f)
            return 2.0f;
        return glm::length(Vec2{point.x, point.z} / reach);
    }

private:
    using Reaches = std::map<float, float>;

    static void Widen(Reaches& reaches, float height, float reach) {
        float& widest = reaches[std::round(height * 1000.0f) / 1000.0f];
        widest = std::max(widest, reach);
    }

    /// Nothing above the highest ring or below the lowest.
    static float ReachAt(const Reaches& reaches, float height) {
        const auto above = reaches.lower_bound(height);
        if (above == reaches.end() || above == reaches.begin())
            return above != reaches.end() && above->first == height ? above->second : 0.0f;
        const auto below = std::prev(above);
        const float share = (height - below->first) / (above->first - below->first);
        return below->second + share * (above->second - below->second);
    }

    const Transform& spine;
    Reaches sides;
    Reaches fronts;
};

TEST_F(Holding, WhatIsInTheHandStaysOutOfTheHeadWhateverTheyDo) {
    // Each way of standing, walking, feeling and gesturing, any of which may tilt the head or lift the shoulder of
    // the hand that holds something, or bring that hand in before the body.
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
                                             "accepted: 1, throwingMoney: 1",
                                             "accepted: 1"};

    for (const char* who : holders) {
        for (const std::string& doing : doings) {
            SCOPED_TRACE(fmt::format("{} {{{}}}", who, doing));
            GameObject& figure = Spawn(who, "carries: 1, " + doing);
            Transform* head = figure.GetComponent<Animator>()->BoneTransform(HumanBone::Head);
            const GameObject* hand = figure.FindDescendant("hand.L");
            ASSERT_NE(hand, nullptr);
            const MeshRenderer* held = hand->GetComponent<MeshRenderer>();
            ASSERT_TRUE(held && held->SharedMesh());
            const Torso torso(*figure.FindDescendant("spine"));

            // The head of people/models/Body, an ellipsoid about the middle of the head.
            float closest = 2.0f;
            float closestToBody = 2.0f;
            for (int frame = 0; frame < 210; ++frame) {
                Step();
                for (const Vec3& point : held->SharedMesh()->Positions()) {
                    const Vec3 world = hand->GetTransform().TransformPoint(point);
                    const Vec3 inHead = head->InverseTransformPoint(world);
                    closest = std::min(closest,
                                       glm::length((inHead - Vec3{0, 0.34f, 0}) / Vec3{0.43f, 0.38f, 0.4f}));
                    closestToBody = std::min(closestToBody, torso.Outside(world));
                }
            }
            EXPECT_GE(closest, 1.0f) << "held through the head, in shares of its radius";
            EXPECT_GE(closestToBody, 0.9f) << "held through the body, in shares of its reach";
            figure.DestroyNow();
        }
    }
}

TEST_F(Holding, TheOldPaintersCaneTouchesTheGroundAtRest) {
    for (const char* doing : {"carries: 1", "carries: 1, inConversation: 1", "carries: 1, longIdle: 1"}) {
        SCOPED_TRACE(doing);
        GameObject& figure = Spawn("Ottavia", doing);
        const GameObject& hand = *figure.FindDescendant("hand.L");
        const Mesh& cane = *hand.GetComponent<MeshRenderer>()->SharedMesh();

        // The height of its tip in each frame of a whole breath, once the pose has settled.
        StepSeconds(1);
        float lowest = 2.0f;
        float highest = -2.0f;
        for (int frame = 0; frame < 204; ++frame) {
            Step();
            float tip = 2.0f;
            for (const Vec3& point : cane.Positions())
                tip = std::min(tip, hand.GetTransform().TransformPoint(point).y);
            lowest = std::min(lowest, tip);
            highest = std::max(highest, tip);
        }
        EXPECT_NEAR(lowest, 0.0f, 0.005f) << "stands off the ground, or in it";
        EXPECT_LT(highest, 0.02f) << "a breath lifts it off the ground";
        figure.DestroyNow();
    }
}

TEST_F(Holding, TheOldPaintersCaneKeepsToTheGroundAsSheWalks) {
    // A stroll, a walk between, a full walk and a sad trudge, each at her own pace.
    struct Walk {
        float speed;
        bool isSad;
    };
    for (const Walk walk : {Walk{0.35f, false}, Walk{0.7f, false}, Walk{1.0f, false}, Walk{0.6f, true}}) {
        SCOPED_TRACE(fmt::format("speed {}{}", walk.speed, walk.isSad ? ", sad" : ""));
        GameObject& figure = SpawnYaml("template: people/figures/Ottavia");
        auto& animator = *figure.GetComponent<Animator>();
        animator.SetFloat("speed", walk.speed);
        animator.SetBool("isSad", walk.isSad);
        const GameObject& hand = *figure.FindDescendant("hand.L");
        const Mesh& cane = *hand.GetComponent<MeshRenderer>()->SharedMesh();

        // The height of its tip in each frame of two of her steps, once the walk has settled.
        StepSeconds(1);
        float lowest = 2.0f;
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            for (const Vec3& point : cane.Positions())
                lowest = std::min(lowest, hand.GetTransform().TransformPoint(point).y);
        }
        EXPECT_GT(lowest, -0.01f) << "goes into the ground";
        EXPECT_LT(lowest, 0.01f) << "is never set down";
        figure.DestroyNow();
    }
}

TEST_F(Holding, EveryonesHandsMeetInAClap) {
    // Their shoulders are set apart as each figure has them, some wider than the body's own.
    for (const char* who :
         {"Brunna", "Corvin", "Emeric", "Lisandre", "Ottavia", "Pia", "Tobbin", "Zenobia"}) {
        for (const bool emptyHanded : {true, false}) {
            SCOPED_TRACE(fmt::format("{}{}", who, emptyHanded ? ", empty-handed" : ""));
            GameObject& figure = SpawnYaml(fmt::format("template: people/figures/{}", who));
            auto& animator = *figure.GetComponent<Animator>();
            if (emptyHanded)
                animator.SetBool("carries", false);
            animator.SetBool("clapping", true);

            // The nearest the middles of the hands come over a second of claps, in the figure's own units. Each
            // hand is 0.15 across.
            StepSeconds(0.6);
            float nearest = 2.0f;
            for (int frame = 0; frame < 60; ++frame) {
                Step();
                const auto hand = [&](const char* name) {
                    return figure.GetTransform().InverseTransformPoint(
                        figure.FindDescendant(name)->GetTransform().Position());
                };
                nearest = std::min(nearest, glm::distance(hand("hand.L"), hand("hand.R")));
            }
            EXPECT_LT(nearest, 0.16f) << "the hands do not meet";
            EXPECT_GT(nearest, 0.12f) << "the hands go through each other";
            figure.DestroyNow();
        }
    }
}

TEST_F(Holding, TheHoldingArmJoinsAClapAndASale) {
    // The least and the most of a measure over a second, once they have settled into what they do.
    struct Span {
        float least = 2.0f;
        float most = -2.0f;
    };
    const auto sample = [&](const char* who, bool carries, std::string_view doing, double settle,
                            const std::function<float(const GameObject&)>& measure) {
        GameObject& figure = Spawn(who, fmt::format("carries: {:d}, {}", carries, doing));
        StepSeconds(settle);
        Span span;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            span.least = std::min(span.least, measure(figure));
            span.most = std::max(span.most, measure(figure));
        }
        figure.DestroyNow();
        return span;
    };

    // In the figure's own units.
    const auto hand = [](const GameObject& figure, const char* name) {
        return figure.GetTransform().InverseTransformPoint(
            figure.FindDescendant(name)->GetTransform().Position());
    };
    const auto apart = [&](const GameObject& figure) {
        return glm::distance(hand(figure, "hand.L"), hand(figure, "hand.R"));
    };
    const auto height = [&](const GameObject& figure) { return hand(figure, "hand.L").y; };
    const auto ahead = [&](const GameObject& figure) { return hand(figure, "hand.L").z; };

    // Each against the same figure with empty hands.
    for (const char* who : holders) {
        SCOPED_TRACE(who);
        const auto clap = [&](bool carries) { return sample(who, carries, "clapping: 1", 0.5, apart).least; };
        EXPECT_LT(clap(true), clap(false) + 0.05f) << "the holding hand stays out of the clap";

        const auto pay = [&](bool carries) {
            const Span span = sample(who, carries, "accepted: 1, throwingMoney: 1", 0.0, height);
            return span.most - span.least;
        };
        EXPECT_GT(pay(true), 0.6f * pay(false)) << "the holding hand throws no coins";

        // Past one round of paying, the reach for the painting and the drawing of it in.
        const auto take = [&](bool carries) {
            const Span span = sample(who, carries, "accepted: 1", 0.7, ahead);
            return span.most - span.least;
        };
        EXPECT_GT(take(true), 0.6f * take(false)) << "the holding hand does not take the painting";
    }
}

TEST_F(Holding, ThePainterAtWorkOnTheTitleHoldsTheBrushToTheStudy) {
    GameObject& work = SpawnYaml("template: menu/PainterAtWork");
    const GameObject* brush = work.FindDescendant("Brush");
    ASSERT_NE(brush, nullptr) << "paints with an empty hand";
    const Mesh& bristles = *brush->GetComponent<MeshRenderer>()->SharedMesh();
    const Transform& study = work.FindDescendant("Study")->GetTransform();

    // In the study's own space its face lies at z 0, 1.48 by 1.1 about the middle, and is seen from below z 0.
    // Sampled over a whole breath, which moves the hand.
    StepSeconds(1);
    float nearest = 2.0f;
    float deepest = 0.0f;
    for (int frame = 0; frame < 204; ++frame) {
        Step();
        for (const Vec3& point : bristles.Positions()) {
            const Vec3 onStudy = study.InverseTransformPoint(brush->GetTransform().TransformPoint(point));
            if (std::abs(onStudy.x) > 0.74f || std::abs(onStudy.y) > 0.55f)
                continue;
            nearest = std::min(nearest, std::abs(onStudy.z));
            deepest = std::max(deepest, onStudy.z);
        }
    }
    EXPECT_LT(nearest, 0.03f) << "the brush does not reach the study";
    EXPECT_LT(deepest, 0.03f) << "the brush goes through the study";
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
