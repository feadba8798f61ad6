#include "engine/camera/CameraBrain.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/camera/SeeThroughOccluders.h"
#include "engine/camera/TargetGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/pipeline/WarmUp.h"
#include "engine/physics/RegisterTypes.h"
#include "support/GraphicsTest.h"

namespace Engine {
namespace {

constexpr int seenThroughLayer = 8;

/// A camera that looks along z at a walker, through whatever of the seen-through layer stands between.
class SeeingThrough : public GraphicsTest {
protected:
    SeeingThrough() {
        RegisterPhysicsTypes(Types());
        RegisterCameraTypes(Types());
        auto& seeThrough = SpawnYaml(R"(
components:
  - !Camera {}
  - !CameraBrain {}
  - !SeeThroughOccluders {share: 0.6, seconds: 0.1}
)")
                               .RequireComponent<SeeThroughOccluders>();
        seeThrough.layers = LayerMask::Only(seenThroughLayer);
        eye = &seeThrough.Owner();
        scene = &SpawnYaml(R"(
children:
  - {name: Walker}
  - {position: [0, 0, -10], components: [!VirtualCamera {lookAt: Walker}]})");
    }

    GameObject* eye = nullptr; ///< With the brain and its occluder.
    GameObject* scene = nullptr;

    /// A second occluder on the eye that fades only what comes within 2.5 of the lens, wholly, as a town camera's.
    SeeThroughOccluders& AddLens(int layer, float seconds) const {
        auto& lens = eye->AddComponent<SeeThroughOccluders>();
        lens.layers = LayerMask::Only(layer);
        lens.share = 0.0f;
        lens.seconds = seconds;
        lens.nearerThan = 2.5f;
        lens.nearShare = 1.0f;
        return lens;
    }

    /// A bright square facing the camera.
    static MeshRenderer& AddCard(Vec3 position, int layer, bool hasVertexLamps = false) {
        const auto material = Material::Create("Lit");
        material->SetColor("_EmissionColor", Color::white);
        material->SetKeyword("VERTEX_LAMPS", hasVertexLamps);

        auto& card = GameObject::Create("Card").AddComponent<MeshRenderer>();
        card.Owner().SetLayer(layer);
        card.GetTransform().SetLocalPlacement({position, noRotation, Vec3(2)});
        card.SetSharedMesh(Mesh::Quad());
        card.SetSharedMaterial(material);
        return card;
    }

    /// The share of the pixels about the middle of the screen that show the background.
    static float ShareSeenThrough() {
        const Bitmap picture = Graphics::Screenshot();
        const Vec2i middle = picture.Size() / 2;
        int through = 0;
        int all = 0;
        for (int y = middle.y - 8; y < middle.y + 8; ++y) {
            for (int x = middle.x - 8; x < middle.x + 8; ++x, ++all)
                through += picture.At(x, y).r < 128 ? 1 : 0;
        }
        return static_cast<float>(through) / static_cast<float>(all);
    }

    /// The darkest and the brightest red about the middle of the screen: far apart where a pattern leaves pixels
    /// out, close where a thing fades.
    static std::pair<int, int> RedsAboutTheMiddle() {
        const Bitmap picture = Graphics::Screenshot();
        const Vec2i middle = picture.Size() / 2;
        std::pair<int, int> reds{255, 0};
        for (int y = middle.y - 8; y < middle.y + 8; ++y) {
            for (int x = middle.x - 8; x < middle.x + 8; ++x) {
                reds.first = std::min<int>(reds.first, picture.At(x, y).r);
                reds.second = std::max<int>(reds.second, picture.At(x, y).r);
            }
        }
        return reds;
    }
};

TEST_F(SeeingThrough, AWarmFrameMeetsTheVariantThatThinsWhatStandsBeforeTheWalker) {
    MeshRenderer& tree = AddCard({5, 0, -5}, seenThroughLayer);
    Step();
    WarmUp::RequestScenes();
    Step();

    Shader::SetLogsCompilation(true);
    tree.GetTransform().SetLocalPosition({0, 0, -5});
    Step(20);
    EXPECT_NEAR(ShareSeenThrough(), 10.0f / 16.0f, 0.01f) << "ten cells of the sixteen left out";
    EXPECT_EQ(log.Take(LogLevel::Info, "Compiling shaders/Lit"), 0) << "met in the warm frame";

    tree.GetTransform().SetLocalPosition({5, 0, -5});
    Step(20);
    EXPECT_TRUE(tree.Properties().IsEmpty()) << "whole again, with nothing of its own";

    // A renderer on another layer, thinned by hand, was not met: its first thinned frame compiles.
    MeshRenderer& other = AddCard({0, 0, -5}, 0, true);
    Step();
    std::ignore = log.Take(LogLevel::Info, "Compiling shaders/Lit");
    other.Properties().SetFloat("_SeeThrough", 0.6f);
    Step();
    EXPECT_NEAR(ShareSeenThrough(), 10.0f / 16.0f, 0.01f);
    EXPECT_EQ(log.Take(LogLevel::Info, "Compiling shaders/Lit"), 1);
    Shader::SetLogsCompilation(false);
}

// A second occluder may fade only what comes to the lens, as a passer-by whom a talk's camera has come to rest
// behind; what the shot looks at stays whole however near, and each member of a group is looked at, not only its
// middle, as a stall's table beside the painter.
TEST_F(SeeingThrough, TheLensFadesPassersByButNeverWhatTheShotWatches) {
    constexpr int peopleLayer = 9;
    auto& lens = AddLens(peopleLayer, 0.1f);
    lens.nearWidest = 6.0f;

    GameObject& walker = *scene->FindChild("Walker");
    MeshRenderer& between = AddCard({0.5f, 0, -5}, peopleLayer);
    MeshRenderer& atTheLens = AddCard({0.5f, 0, -8.5f}, peopleLayer);
    MeshRenderer& watched = AddCard({-0.5f, 0, -8.5f}, peopleLayer);
    watched.Owner().SetParent(&walker);
    MeshRenderer& wide = AddCard({0, 0, -9}, peopleLayer);
    wide.GetTransform().SetLocalScale(Vec3(8, 2, 1));
    MeshRenderer& flat = AddCard({0, -1, -9}, peopleLayer);
    flat.GetTransform().SetLocalRotation(FromEuler({90, 0, 0}));
    flat.GetTransform().SetLocalScale(Vec3(3));
    Step(20);
    EXPECT_EQ(lens.ShareOf(wide), 0.0f) << "wider than anything that fades";
    EXPECT_EQ(lens.ShareOf(flat), 0.0f) << "lying flat below the lens, as the ground";
    EXPECT_EQ(lens.ShareOf(between), 0.0f) << "before the walker, but far from the lens";
    EXPECT_EQ(lens.ShareOf(atTheLens), 1.0f);
    EXPECT_EQ(lens.ShareOf(watched), 0.0f) << "the walker's own, at the lens";

    // The walker becomes the middle of two, 4 either side: a card before one of them, clear of the middle.
    auto& group = walker.AddComponent<TargetGroup>();
    GameObject& left = GameObject::Create("Left");
    GameObject& right = GameObject::Create("Right");
    left.GetTransform().SetLocalPosition({-4, 0, 0});
    right.GetTransform().SetLocalPosition({4, 0, 0});
    group.AddMember(left.GetTransform());
    group.AddMember(right.GetTransform());
    MeshRenderer& beforeOne = AddCard({2, 0, -5}, seenThroughLayer);
    Step(20);
    const auto& seeThrough = eye->RequireComponent<SeeThroughOccluders>();
    EXPECT_NEAR(seeThrough.ShareOf(beforeOne), 0.6f, 1e-4f);
}

// A low shot may have the lens fade further from it while it is live, as the pier's, which people walk up to the
// painter through; what lies beyond that, and what the shot watches, stays whole, and the next shot fades no further
// than the lens does.
TEST_F(SeeingThrough, ALiveShotMayHaveTheLensFadeFurther) {
    constexpr int peopleLayer = 9;
    auto& lens = AddLens(peopleLayer, 0.1f);
    auto& shot = scene->Child(1).RequireComponent<VirtualCamera>();
    MeshRenderer& walkingUp = AddCard({0.5f, 0, -6}, peopleLayer);
    MeshRenderer& further = AddCard({0.5f, 0, -4.5f}, peopleLayer);
    Step(20);
    ASSERT_EQ(lens.ShareOf(walkingUp), 0.0f) << "4 from the lens";

    shot.fadesWithin = 5;
    Step(20);
    EXPECT_EQ(lens.ShareOf(walkingUp), 1.0f);
    EXPECT_EQ(lens.ShareOf(further), 0.0f) << "5.5 from the lens";

    GameObject& next = SpawnYaml("{position: [0, 0, -10], components: [!VirtualCamera {priority: 20}]}");
    Step(20);
    EXPECT_EQ(lens.ShareOf(walkingUp), 0.0f) << "once the next shot is live";
    next.Destroy();
}

// A lens that fades only whole fades what comes to it as a figure fades, evenly and with its shadow, so no variant of
// its own is met for it nor drawn: the first frame that fades compiles nothing, and what has faded away is not drawn.
// What is thinned while it fades by its own opacity is drawn fainter in place of its pattern, for the same reason.
TEST_F(SeeingThrough, WhatFadesWholeOrFadesWhileThinnedIsDrawnFainterWithNoVariantOfItsOwn) {
    constexpr int peopleLayer = 9;
    auto& lens = AddLens(peopleLayer, 0.5f);
    EXPECT_TRUE(lens.FadesWhole());
    EXPECT_FALSE(eye->RequireComponent<SeeThroughOccluders>().FadesWhole()) << "it thins to 0.6";

    MeshRenderer& passerBy = AddCard({5, 0, -8.5f}, peopleLayer);
    Step();
    WarmUp::RequestScenes();
    Step();

    Shader::SetLogsCompilation(true);
    passerBy.GetTransform().SetLocalPosition({0, 0, -8.5f});
    StepSeconds(0.25);
    const auto [darkest, brightest] = RedsAboutTheMiddle();
    EXPECT_GT(darkest, 40) << "no pixel left out";
    EXPECT_LT(brightest, 230) << "none drawn whole";
    EXPECT_LT(brightest - darkest, 24) << "evenly faint";
    EXPECT_EQ(passerBy.Properties().GetFloat("_SeeThrough"), 0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(passerBy.Properties().GetFloat("_Faded"), 1.0f);
    EXPECT_FLOAT_EQ(ShareSeenThrough(), 1.0f) << "faded away";
    EXPECT_EQ(log.Take(LogLevel::Info, "Compiling"), 0);
    Shader::SetLogsCompilation(false);

    passerBy.GetTransform().SetLocalPosition({5, 0, -8.5f});
    StepSeconds(1.0);
    EXPECT_TRUE(passerBy.Properties().IsEmpty()) << "whole again, with nothing of its own";

    MeshRenderer& tree = AddCard({0, 0, -5}, seenThroughLayer);
    tree.Properties().SetFloat("_Opacity", 0.5f);
    StepSeconds(1.0);
    EXPECT_GT(tree.Properties().GetFloat("_SeeThrough"), 0.5f) << "thinned before the walker";
    const auto [faintest, fullest] = RedsAboutTheMiddle();
    EXPECT_GT(faintest, 20);
    EXPECT_LT(fullest - faintest, 24) << "faint in place of a pattern";
}

// Whatever the shader and however its material is drawn, opaque, cut out or blended over what lies behind, the
// variant that thins it is met in the warm frame and not in the first frame that thins it.
TEST_F(SeeingThrough, AWarmFrameMeetsTheThinnedVariantOfEveryShaderThatHasOne) {
    for (const char* shader : {"Lit", "LitCutout", "LitTransparent", "Water"}) {
        SCOPED_TRACE(shader);
        MeshRenderer& card = AddCard({5, 0, -5}, seenThroughLayer);
        card.SetSharedMaterial(Material::Create(shader));
        Step();
        WarmUp::RequestScenes();
        Step();

        Shader::SetLogsCompilation(true);
        card.GetTransform().SetLocalPosition({0, 0, -5});
        Step(20);
        EXPECT_GT(card.Properties().GetFloat("_SeeThrough"), 0.5f) << "thinned before the walker";
        EXPECT_EQ(log.Take(LogLevel::Info, "Compiling"), 0) << "met in the warm frame";
        Shader::SetLogsCompilation(false);
        card.Owner().Destroy();
        Step();
    }
}

} // namespace
} // namespace Engine
