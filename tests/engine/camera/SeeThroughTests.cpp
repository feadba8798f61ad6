#include "engine/camera/CameraBrain.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/camera/SeeThroughOccluders.h"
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
        SpawnYaml(R"(
children:
  - {name: Walker}
  - {position: [0, 0, -10], components: [!VirtualCamera {lookAt: Walker}]})");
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
