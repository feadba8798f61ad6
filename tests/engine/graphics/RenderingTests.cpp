#include "engine/base/Folders.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LightProbeGroup.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/graphics/StaticBatch.h"
#include "engine/graphics/effects/VolumeEffects.h"
#include "engine/graphics/models/Model.h"
#include "engine/graphics/pipeline/AmbientOcclusion.h"
#include "engine/graphics/pipeline/WarmUp.h"
#include "engine/os/Window.h"
#include "engine/scene/Template.h"
#include "support/GraphicsTest.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace Engine {
namespace {

constexpr Color32 black{0, 0, 0, 255};
constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 green{0, 255, 0, 255};

class Rendering : public GraphicsTest {
protected:
    Rendering() { Quality::SetLevel(1); }

    /// A square that faces the camera.
    static MeshRenderer& AddCard(Vec3 position, Color color, const char* shader = "Unlit") {
        const auto material = Material::Create(shader);
        material->SetColor("_BaseColor", color);

        auto& card = GameObject::Create("Card").AddComponent<MeshRenderer>();
        card.GetTransform().SetLocalPlacement({position, noRotation, Vec3(2)});
        card.SetSharedMesh(Mesh::Quad());
        card.SetSharedMaterial(material);
        return card;
    }

    /// What the window holds, which may be a frame behind the screenshot.
    static Bitmap Shown() {
        GLint bound = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        Bitmap shown(Window::Size().x, Window::Size().y);
        glReadPixels(0, 0, shown.Width(), shown.Height(), GL_RGBA, GL_UNSIGNED_BYTE, shown.Bytes().data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
        return shown;
    }

    /// Draws a frame, and answers the pixel at which a point of the world appears.
    Color32 Seen(Vec3 point = Vec3(0)) const {
        Step();
        const Vec2i pixel = Vec2(camera.WorldToScreenPoint(point));
        return Graphics::Screenshot().At(pixel.x, pixel.y);
    }

    Camera& camera = SpawnYaml("{tag: MainCamera, position: [0, 0, -10], components: [!Camera {}]}")
                         .RequireComponent<Camera>();
};

TEST_F(Rendering, CameraMatricesHaveOpenGlsFormAndPointsGoBothWays) {
    camera.fieldOfView = 90;
    camera.SetAspect(2);
    camera.GetTransform().SetPositionAndRotation({1, 2, 3}, FromEuler({0, 90, 0}));

    const Mat4 projection = camera.ProjectionMatrix();
    EXPECT_EQ(projection[2][3], -1);
    EXPECT_NEAR(FrustumPlanes::FromProjection(projection).right, 0.6f, 1e-5f);
    EXPECT_LT(glm::distance(TransformPoint(camera.CameraToWorldMatrix(), {0, 0, -5}), {6, 2, 3}), 1e-5f);

    const Vec3 upAndRight(6, 4.5f, -2);
    const Vec3 screen = camera.WorldToScreenPoint(upAndRight);
    EXPECT_LT(glm::distance(screen, {96, 54, 5}), 1e-3f);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), upAndRight), 1e-4f);

    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, upAndRight)), upAndRight), 1e-4f);
    EXPECT_EQ(Camera::Main(), &camera);
}

// The depth of field and the ambient occlusion read distances back from the depth buffer.
TEST_F(Rendering, ADepthTurnsBackIntoTheDistanceThatGaveIt) {
    for (const bool isOrthographic : {false, true}) {
        SCOPED_TRACE(isOrthographic ? "orthographic" : "perspective");
        camera.isOrthographic = isOrthographic;
        camera.nearClip = 0.5f;
        camera.farClip = 200.0f;
        const Mat4 projection = camera.ProjectionMatrix();
        const Vec4 toDistance = DepthToDistance(projection);

        for (const float distance : {0.5f, 3.0f, 40.0f, 200.0f}) {
            const Vec4 clip = projection * Vec4(0, 0, -distance, 1);
            const float depth = clip.z / clip.w * 0.5f + 0.5f;
            const float found = (depth * toDistance.x + toDistance.y) / (depth * toDistance.z + toDistance.w);
            EXPECT_NEAR(found, distance, distance * 1e-3f) << "at " << distance;
        }
    }
}

TEST_F(Rendering, AnAuthoredColourReachesTheScreenUnchangedAtEveryLevel) {
    const Color32 tile{0xC8, 0x69, 0x4B, 255};
    AddCard({3, 2, 0}, Color::FromBytes(tile));

    for (int level = 0; level < Quality::levelCount; ++level) {
        Quality::SetLevel(level);
        EXPECT_TRUE(IsNear(Seen({3, 2, 0}), tile));
        EXPECT_EQ(Seen({3, -2, 0}), black);
    }
}

// The low level leaves out the edges' filter only where it enlarges the world, which softens the edges by itself: a
// window no larger than the low level's pixels has its edges filtered as at medium.
TEST_F(Rendering, TheLowLevelFiltersTheEdgesOfAWorldThatItDoesNotEnlarge) {
    Window::Resize({960, 540});
    AddCard({0, 0, 0}, Color::white).GetTransform().SetLocalEulerAngles({0, 0, 20});
    const auto frameAt = [](int level) {
        Quality::SetLevel(level);
        Step();
        return Graphics::Screenshot();
    };
    const Bitmap medium = frameAt(1);
    const Bitmap low = frameAt(0);
    EXPECT_EQ(LargestDifference(low, medium), 0);
    EXPECT_TRUE(std::ranges::any_of(low.Pixels(), [](Color32 pixel) { return pixel.g > 0 && pixel.g < 255; }))
        << "the slanted edges are not smoothed";
}

// The window gets a frame once the next frame's update has run, while the rasteriser may still be filling it.
TEST_F(Rendering, TheWindowShowsTheFrameDrawnEvenWhatItShowsChangesBeforeItIsShown) {
    const auto picture = std::make_shared<RenderTexture>(TextureDescription{8, 8, TextureFormat::SrgbRgba8});
    Graphics::Clear(picture, Color::red);
    const auto material = Material::Create("Unlit");
    material->SetColor("_BaseColor", Color::white);
    material->SetTexture("_BaseMap", picture);
    AddCard({3, 2, 0}, Color::white).SetSharedMaterial(material);
    const Vec2i pixel = Vec2(camera.WorldToScreenPoint({3, 2, 0}));

    Step();
    const Bitmap drawn = Graphics::Screenshot();
    EXPECT_EQ(drawn.At(pixel.x, pixel.y), red);

    // As a stroke painted in the next frame's update would.
    Graphics::Clear(picture, Color::green);
    Step();
    EXPECT_LE(LargestDifference(Shown(), drawn), 1);
    EXPECT_EQ(Graphics::Screenshot().At(pixel.x, pixel.y), green);

    // With no camera to present it, the frame reaches the window before anything draws over it; and a frame
    // that is not drawn still shows the last one.
    const Bitmap greenFrame = Graphics::Screenshot();
    camera.SetEnabled(false);
    Step();
    EXPECT_LE(LargestDifference(Shown(), greenFrame), 1);
    const Bitmap empty = Graphics::Screenshot();
    EXPECT_EQ(empty.At(pixel.x, pixel.y), black);
    Window::SkipDrawing(true);
    Step();
    Window::SkipDrawing(false);
    EXPECT_LE(LargestDifference(Shown(), empty), 1);
}

TEST_F(Rendering, TransparentThingsSortByOrderThenFromFarToNear) {
    AddCard({0, 0, -1}, Color::red, "UnlitTransparent");
    MeshRenderer& farther = AddCard({0, 0, 1}, Color::green, "UnlitTransparent");
    EXPECT_EQ(Seen(), red);

    farther.sortingOrder = 1;
    EXPECT_EQ(Seen(), green);
}

// As a sprite inside a screen is drawn over its canvas, and under the screens above.
TEST_F(Rendering, AHostedThingIsDrawnJustAfterItsHost) {
    MeshRenderer& host = AddCard({0, 0, -1}, Color::red, "UnlitTransparent");
    MeshRenderer& guest = AddCard({0, 0, 1}, Color::green, "UnlitTransparent");
    host.sortingOrder = 1;
    EXPECT_EQ(Seen(), red);

    guest.sortingHost = &host;
    EXPECT_EQ(Seen(), green);

    // After all of the host's slots, as a canvas has one for each texture.
    MeshData twoSlots = Mesh::Quad()->Data();
    twoSlots.subMeshes = {twoSlots.AllIndices(), twoSlots.AllIndices()};
    host.SetSharedMesh(std::make_shared<Mesh>(twoSlots));
    host.SetSharedMaterials({host.SharedMaterial(), host.SharedMaterial()});
    EXPECT_EQ(Seen(), green);

    MeshRenderer& above = AddCard({0, 0, 2}, Color::blue, "UnlitTransparent");
    above.sortingOrder = 2;
    EXPECT_TRUE(IsNear(Seen(), Color32{0, 0, 255, 255}));
}

TEST_F(Rendering, WhatIsMaskedEmptyOrOutOfViewIsNotDrawn) {
    Step();
    const int bareFrame = Graphics::Statistics().drawCalls;

    AddCard({50, 0, 0}, Color::red);
    AddCard({0, 0, 0}, Color::red).Owner().SetLayer(7);
    AddCard({0, 0, 0}, Color::red).SetSharedMaterial(nullptr);
    AddCard({0, 0, 0}, Color::red).SetWorldBounds({{0, 0, -50}, Vec3(1)});
    camera.cullingMask = LayerMask::All().Without(7);

    EXPECT_EQ(Seen(), black);
    EXPECT_EQ(Graphics::Statistics().drawCalls, bareFrame);
}

TEST_F(Rendering, AMeshsMovedVerticesAndItsNewTrianglesBothReachTheScreen) {
    // As a moving batch's mesh is edited: its vertices moved alone in most frames, its triangles cut anew in some.
    const auto mesh = std::make_shared<Mesh>(Mesh::Quad()->Data());
    AddCard({0, 0, 0}, Color::red).SetSharedMesh(mesh);
    ASSERT_EQ(Seen(), red);

    for (Vec3& position : mesh->EditVertices().positions)
        position.x += 1.5f; // Three units, at the card's scale.
    EXPECT_EQ(Seen({0, 0, 0}), black);
    EXPECT_EQ(Seen({3, 0, 0}), red);

    // Of its two triangles, the first goes; the other stays where the vertices went.
    mesh->Edit().indices = {0, 2, 3};
    EXPECT_EQ(Seen({2.5f, 0.5f, 0}), black);
    EXPECT_EQ(Seen({3.5f, -0.5f, 0}), red);

    for (Vec3& position : mesh->EditVertices().positions)
        position.x -= 1.5f;
    EXPECT_EQ(Seen({-0.5f, 0.5f, 0}), black);
    EXPECT_EQ(Seen({0.5f, -0.5f, 0}), red);
    EXPECT_EQ(Seen({3.5f, -0.5f, 0}), black);
}

TEST_F(Rendering, AMeshsPiecesOutOfViewOrFacingAwayAreLeftOutWithNothingThatShowsLost) {
    SpawnYaml("{rotation: [50, 30, 0], components: [!Light {type: Directional, intensity: 0.8}]}");
    // A row of boxes much wider than the view and a ball, in pieces of a box or less each.
    Assets::AddYaml("Row", R"(!Model
shapes:
  - {box: [1, 1, 1], at: [-24, 0, 0], repeat: [{count: 17, step: [3, 0, 0]}], colors: [FF4040, 40FF40, 4040FF]}
  - {sphere: [3, 3, 3], segments: 24, at: [0, 2.5, 2], color: FFD080})");
    const auto cut = std::make_shared<Mesh>(Assets::Load<Model>("Row")->Data());
    cut->CutIntoPieces([](int) { return true; }, 12);
    const auto whole = std::make_shared<Mesh>(cut->Data()); // The same triangles in the same order.
    ASSERT_FALSE(cut->Pieces(0).empty());
    ASSERT_TRUE(whole->Pieces(0).empty());

    MeshRenderer& row = AddCard({0, 0, 0}, Color::white, "Lit");
    row.GetTransform().SetLocalPlacement({{0.5f, -1, 0}, FromEuler({0, 20, 0}), {1.2f, 0.8f, 1}});
    const auto drawn = [&](const Ref<Mesh>& mesh) {
        row.SetSharedMesh(mesh);
        Step();
        return std::pair(Graphics::Screenshot(), Graphics::Statistics().triangles);
    };

    // From the front, close by, from above, from behind and from a corner of the ball. The sun's map draws the
    // whole row each time.
    const int rowTriangles = static_cast<int>(cut->Data().indices.size() / 3);
    int fromTheFront = 0;
    for (const Vec3 eye :
         {Vec3(0, 0, -10), Vec3(-3, 0.2f, -3), Vec3(2, 12, -4), Vec3(0, 3, 14), Vec3(1.9f, 4.4f, 0.4f)}) {
        camera.GetTransform().SetPosition(eye);
        camera.GetTransform().LookAt({0, 0.5f, 1});
        const auto [piecesShot, piecesTriangles] = drawn(cut);
        const auto [wholeShot, wholeTriangles] = drawn(whole);
        EXPECT_TRUE(piecesShot == wholeShot) << "from " << eye.x << ", " << eye.y << ", " << eye.z;
        EXPECT_GT(wholeTriangles - piecesTriangles, rowTriangles / 4)
            << "from " << eye.x << ", " << eye.y << ", " << eye.z;
        fromTheFront = fromTheFront > 0 ? fromTheFront : piecesTriangles;
    }

    // A material that shows back faces keeps every piece in view.
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.GetTransform().LookAt({0, 0.5f, 1});
    const auto bothSides = Material::Create("Toon");
    ASSERT_NE(bothSides->GetShader()->Source().passes.front().state.cull, CullMode::Back);
    row.SetSharedMaterial(bothSides);
    const auto [bothSidesShot, bothSidesTriangles] = drawn(cut);
    const auto [bothSidesWholeShot, bothSidesWholeTriangles] = drawn(whole);
    EXPECT_TRUE(bothSidesShot == bothSidesWholeShot);
    EXPECT_LT(bothSidesTriangles, bothSidesWholeTriangles) << "what is out of view is left out all the same";
    EXPECT_GT(bothSidesTriangles, fromTheFront) << "but not what faces away";
}

// Each thing of a batch is drawn from its far stand-in by its own distance, and near again when the distance grows.
TEST_F(Rendering, AStaticBatchDrawsEachThingFarOrNearByItsOwnDistance) {
    Assets::AddYaml("Ball", "!Model {shapes: [{sphere: 2, segments: 24, color: FFD080}]}");
    ASSERT_TRUE(Assets::Load<Model>("Ball")->FarStandIn());
    auto& batch = SpawnYaml(R"(
components: [!StaticBatch {farFrom: 20}]
children:
  - {staticModel: Ball, position: [-2, 0, 0]}
  - {staticModel: Ball, position: [2, 0, 30]})")
                      .RequireComponent<StaticBatch>();
    const auto drawn = [&](float cameraZ) {
        camera.GetTransform().SetPosition({0, 0, cameraZ});
        Step();
        return std::pair(Graphics::Statistics().triangles, Graphics::Screenshot());
    };

    const auto [oneFar, oneFarShot] = drawn(-10);
    const auto [bothFar, bothFarShot] = drawn(-40);
    batch.SetFarFrom(0);
    const auto [bothNear, bothNearShot] = drawn(-40);
    const auto [oneNear, oneNearShot] = drawn(-10);
    EXPECT_LT(bothFar, oneFar);
    EXPECT_LT(oneFar, oneNear) << "the far ball is coarser";
    EXPECT_LT(bothFar * 2, bothNear) << "a far distance given after the batch was made takes effect at once";

    // The near ball, on the left, is the same to the pixel; the far one, on the right, covers the same pixels but
    // for a few along its outline.
    int nearDiffering = 0;
    int farDiffering = 0;
    for (int y = 0; y < oneNearShot.Height(); ++y) {
        for (int x = 0; x < oneNearShot.Width(); ++x) {
            const bool isLeft = x < oneNearShot.Width() / 2;
            nearDiffering += isLeft && oneNearShot.At(x, y) != oneFarShot.At(x, y);
            farDiffering += !isLeft && (oneNearShot.At(x, y) == black) != (oneFarShot.At(x, y) == black);
        }
    }
    EXPECT_EQ(nearDiffering, 0);
    EXPECT_LT(farDiffering, oneNearShot.Width() * oneNearShot.Height() / 400);
}

// A camera resting at a thing's far distance, and swaying there, does not turn it back and forth: it turns far
// beyond the distance and near again only well within it, whether the thing is a model or one of a batch's. Its
// shadow stays the same either way, so the kept map of still shadows is not drawn again.
TEST_F(Rendering, AFarSwitchHasSlackAgainstFlickerAndLeavesTheShadowsAlone) {
    SpawnYaml("{rotation: [30, 45, 0], components: [!Light {type: Directional, intensity: 0.5}]}");
    Assets::AddYaml("Crate", "!Model {shapes: [{box: [2, 2, 2], bevel: 0.2, segments: 1, color: FFD080}]}");
    const auto crate = Assets::Load<Model>("Crate");
    ASSERT_TRUE(crate->FarStandIn());
    ASSERT_FALSE(crate->ShadowStandIn()) << "so that the far form's shadow would be its own";

    for (const bool isBatched : {false, true}) {
        SCOPED_TRACE(isBatched);
        GameObject& thing = isBatched ? SpawnYaml("{components: [!StaticBatch {farFrom: 20}], children: "
                                                  "[{staticModel: Crate, position: [0, 0, 0]}]}")
                                      : SpawnYaml("{staticModel: Crate, position: [0, 0, 0]}");
        if (!isBatched)
            thing.RequireComponent<MeshRenderer>().farFrom = 20;

        int stillShadowMaps = 0;
        const auto trianglesAt = [&](float distance) {
            camera.GetTransform().SetPosition({0, 0, -distance});
            Step();
            stillShadowMaps += Graphics::Statistics().stillShadowMaps;
            return Graphics::Statistics().triangles;
        };
        trianglesAt(19.5f);
        stillShadowMaps = 0;
        const int near = trianglesAt(19.8f);
        const int far = trianglesAt(20.2f);
        ASSERT_LT(far, near);
        for (const float distance : {19.8f, 20.1f, 19.4f, 19.9f, 19.1f})
            EXPECT_EQ(trianglesAt(distance), far) << distance << " is within the slack";
        EXPECT_EQ(trianglesAt(18.9f), near) << "well within the distance";
        for (const float distance : {19.2f, 19.99f, 19.5f})
            EXPECT_EQ(trianglesAt(distance), near) << distance << " is short of the distance";
        EXPECT_EQ(stillShadowMaps, 0);
        thing.DestroyNow();
    }
}

TEST_F(Rendering, AWarmFrameDrawsWhatIsOutOfViewOrSwitchedOffWithoutShowingIt) {
    Step();
    const int bareFrame = Graphics::Statistics().drawCalls;

    AddCard({50, 0, 0}, Color::red);
    MeshRenderer& hidden = AddCard({0, 0, 0}, Color::red);
    hidden.Owner().SetActive(false);
    MeshRenderer& loaded = AddCard({0, 0, 0}, Color::green);
    loaded.Owner().SetActive(false);
    AddCard({0, 0, 0}, Color::red).Owner().SetLayer(7);
    camera.cullingMask = LayerMask::All().Without(7);

    WarmUp::RequestObjects(std::array{&loaded.Owner()});
    EXPECT_EQ(Seen(), black) << "what is switched off never shows";
    const int warmDraws = Graphics::Statistics().drawCalls - bareFrame;
    EXPECT_GE(warmDraws, 2) << "the card out of view and the one loaded";

    // An effect that the scene copies from a template at a tap, with no particle yet.
    Assets::AddYaml(
        "Mark",
        "!Template {components: [!ParticleSystem {materials: [materials/Plain], bursts: [{count: 3}]}]}");
    std::ignore = Assets::Load<Template>("Mark");

    WarmUp::RequestScenes();
    Step();
    EXPECT_GT(Graphics::Statistics().drawCalls - bareFrame, warmDraws + 1)
        << "the hidden card as well, and the template's effect";

    EXPECT_EQ(Seen(), black);
    EXPECT_EQ(Graphics::Statistics().drawCalls, bareFrame) << "a warm-up lasts one frame";

    // Asked for behind the curtains while a playthrough skips its frames, it is drawn there all the same, and not
    // in the next frame that is seen, where it would draw over what the effects after the opaques had done.
    Window::SkipDrawing(true);
    WarmUp::RequestScenes();
    Step();
    EXPECT_FALSE(WarmUp::IsWanted());
    Step();
    Window::SkipDrawing(false);
    EXPECT_EQ(Seen(), black);
    EXPECT_EQ(Graphics::Statistics().drawCalls, bareFrame);
}

TEST_F(Rendering, BlocksAndOwnMaterialsChangeOneRendererOnly) {
    MeshRenderer& left = AddCard({-3, 0, 0}, Color::red);
    MeshRenderer& right = AddCard({3, 0, 0}, Color::red);
    right.SetSharedMaterial(left.SharedMaterial());

    left.OwnMaterial()->SetColor("_BaseColor", Color::green);
    EXPECT_EQ(left.OwnMaterial(), left.SharedMaterial());
    EXPECT_EQ(Seen({-3, 0, 0}), green);
    EXPECT_EQ(Seen({3, 0, 0}), red);

    right.Properties().SetColor("_BaseColor", Color::blue);
    right.SlotProperties(0).SetColor("_BaseColor", Color::green);
    EXPECT_EQ(Seen({3, 0, 0}), green);
}

TEST_F(Rendering, ANumberSwitchesItsKeywordWhereTheValueThatTheDrawFindsIsNotZero) {
    // Green where the keyword is on, whatever the number itself.
    const auto shader = Shader::FromText("Test.shader", R"(
#pragma property _Lift float 0 LIFTED
#include "Transform.glsl"
#pragma pass
#pragma vertex
void main() { gl_Position = ObjectToClip(inPosition); }
#pragma fragment
void main() {
#ifdef LIFTED
    outColor = vec4(0.0, 1.0, 0.0, 1.0);
#else
    outColor = vec4(1.0, 0.0, 0.0, 1.0);
#endif
})");
    const std::optional<float> unset;
    const struct {
        const char* name;
        std::optional<float> material;
        std::optional<float> renderer;
        std::optional<float> slot;
        Color32 seen;
    } cases[] = {
        {"the material's zero", 0.0f, unset, unset, red},
        {"set nowhere", unset, unset, unset, red},
        {"the material's", 0.4f, unset, unset, green},
        {"the renderer's over the material's zero", 0.0f, 0.4f, unset, green},
        {"the renderer's zero over the material's", 0.4f, 0.0f, unset, red},
        {"the slot's zero over the renderer's", 0.0f, 0.4f, 0.0f, red},
        {"a negative one", -1.0f, unset, unset, green},
    };

    MeshRenderer& card = AddCard({0, 0, 0}, Color::white);
    for (const auto& c : cases) {
        const auto material = std::make_shared<Material>(shader);
        material->Remove("_Lift");
        card.SetSharedMaterial(material);
        card.Properties().Clear();
        card.SlotProperties(0).Clear();
        const auto set = [](PropertyBlock& block, std::optional<float> value) {
            if (value)
                block.SetFloat("_Lift", *value);
        };
        set(*material, c.material);
        set(card.Properties(), c.renderer);
        set(card.SlotProperties(0), c.slot);
        EXPECT_EQ(Seen(), c.seen) << c.name;
    }
}

// Stone, the water in it, a painting or a poster on it and whatever else stands in the world, thinned alike, leave
// out the same pixels of each 4 by 4 cell: the share asked of them, and none at all where it is zero. A painting or
// a photograph that kept its pixels would stay behind as a pale square where the wall that it hangs on has faded.
TEST_F(Rendering, WhatStandsInTheWorldLeavesOutTheSameShareOfPixelsWhereItIsSeenThrough) {
    AddCard({0, 0, 1}, Color::red).GetTransform().SetLocalScale(Vec3(30));
    MeshRenderer& card = AddCard({0, 0, 0}, Color::white, "Lit");
    card.GetTransform().SetLocalScale(Vec3(20));
    const auto leftOut = [&](const char* shader, float share) {
        card.SetSharedMaterial(Material::Create(shader));
        card.Properties().SetFloat("_SeeThrough", share);
        Step();
        // 32 pixels square inside the card, with red behind it: 8 by 8 cells wherever it starts.
        const Bitmap seen = Graphics::Screenshot();
        const Vec2i corner = Vec2i(Vec2(camera.WorldToScreenPoint(Vec3(0)))) - 16;
        std::vector<bool> mask;
        for (int y = corner.y; y < corner.y + 32; ++y) {
            for (int x = corner.x; x < corner.x + 32; ++x)
                mask.push_back(seen.At(x, y) == red);
        }
        return mask;
    };

    const struct {
        float share;
        int leftOutOfSixteen;
    } cases[] = {{0, 0}, {0.25f, 4}, {0.5f, 8}, {0.9f, 14}, {1, 16}};
    for (const auto& c : cases) {
        const std::vector<bool> stone = leftOut("Lit", c.share);
        EXPECT_EQ(std::ranges::count(stone, true), c.leftOutOfSixteen * 32 * 32 / 16) << "share " << c.share;
        EXPECT_EQ(leftOut("Water", c.share), stone) << "share " << c.share;
        for (const char* shader : {"Paint/Canvas", "Unlit", "UnlitTransparent", "Cloud"})
            EXPECT_EQ(leftOut(shader, c.share), stone) << shader << ", share " << c.share;
    }
}

TEST_F(Rendering, AFadingFigureDoesNotShowItsInsides) {
    for (MeshRenderer* part : {&AddCard({0, 0, 1}, Color::green), &AddCard({0, 0, 0}, Color::red)})
        part->Properties().SetFloat("_Opacity", 0.5f);

    EXPECT_TRUE(IsNear(Seen(), {188, 0, 0, 255}));
}

TEST_F(Rendering, ShadowsFollowTheirCastersWhetherStaticOrNot) {
    SpawnYaml("{rotation: [0, 45, 0], components: [!Light {type: Directional, intensity: 0.5}]}");
    AddCard({0, 0, 0}, Color::white, "Lit").GetTransform().SetLocalScale(Vec3(30));
    const Color32 lit = Seen();

    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic);
        MeshRenderer& caster = AddCard({-3, 0, -3}, Color::white);
        caster.isStatic = isStatic;
        const Color32 shaded = Seen();
        EXPECT_LT(shaded.r, lit.r - 40);

        caster.GetTransform().SetPosition({-3, 2.5f, -3});
        EXPECT_TRUE(IsNear(Seen(), lit));
        EXPECT_TRUE(IsNear(Seen({0, 2.5f, 0}), shaded));

        caster.Owner().DestroyNow();
        EXPECT_TRUE(IsNear(Seen({0, 2.5f, 0}), lit));
    }
}

// A warm frame draws a switched-off caster into the sun's map too, for its states, but into a point.
TEST_F(Rendering, ASwitchedOffCasterCastsNoShadowInAWarmFrame) {
    SpawnYaml("{rotation: [0, 45, 0], components: [!Light {type: Directional, intensity: 0.5}]}");
    AddCard({0, 0, 0}, Color::white, "Lit").GetTransform().SetLocalScale(Vec3(30));
    const Color32 lit = Seen();

    MeshRenderer& caster = AddCard({-3, 0, -3}, Color::white);
    caster.Owner().SetActive(false);
    WarmUp::RequestObjects(std::array{&caster.Owner()});
    EXPECT_TRUE(IsNear(Seen(), lit));
}

// A caster that stands still is not drawn into the map again, unless what moves wipes a patch that it crosses.
TEST_F(Rendering, AStillCastersShadowOutlastsOneThatMovesAcrossIt) {
    SpawnYaml("{rotation: [0, 45, 0], components: [!Light {type: Directional, intensity: 0.5}]}");
    AddCard({0, 0, 0}, Color::white, "Lit").GetTransform().SetLocalScale(Vec3(30));
    const Color32 lit = Seen({0, 1, 0});

    AddCard({-3, -1.5f, -3}, Color::white);
    MeshRenderer& mover = AddCard({-3, 2.5f, -3}, Color::white);
    const Color32 shaded = Seen({0, -1.5f, 0});
    EXPECT_LT(shaded.r, lit.r - 40);

    mover.GetTransform().SetPosition({-3, -0.5f, -3});
    EXPECT_TRUE(IsNear(Seen({0, 0.2f, 0}), shaded));
    mover.GetTransform().SetPosition({-3, 2.5f, -3});
    EXPECT_TRUE(IsNear(Seen({0, 0.2f, 0}), lit)) << "the mover's old shadow is wiped";
    EXPECT_TRUE(IsNear(Seen({0, -1, 0}), shaded)) << "and the still one's drawn again where it was wiped";
    EXPECT_TRUE(IsNear(Seen({0, 2.5f, 0}), shaded));
}

// The frame's count of the map's triangles: what a walk's benchmark reports as the sun's share.
TEST_F(Rendering, TheSunsMapIsDrawnOnlyWhereSomethingHasMoved) {
    SpawnYaml("{rotation: [0, 45, 0], components: [!Light {type: Directional, intensity: 0.5}]}");
    MeshRenderer& ground = AddCard({0, 0, 0}, Color::white, "Lit");
    ground.GetTransform().SetLocalScale(Vec3(30));
    ground.isStatic = true;
    AddCard({-3, -1.5f, -3}, Color::white).isStatic = true;
    MeshRenderer& mover = AddCard({3, 2.5f, -3}, Color::white);

    const auto shadowTriangles = [] {
        Step();
        const Graphics::FrameStatistics statistics = Graphics::Statistics();
        EXPECT_LE(statistics.shadowTriangles, statistics.triangles);
        return statistics.shadowTriangles;
    };
    EXPECT_EQ(shadowTriangles(), 6) << "every caster, the ground's card among them";
    EXPECT_EQ(shadowTriangles(), 0) << "nothing has moved";

    mover.GetTransform().SetPosition({3, 2, -3});
    EXPECT_EQ(shadowTriangles(), 2) << "the mover alone, where its patch is wiped";

    // A moving caster under the mover's patch is drawn again with it.
    ground.isStatic = false;
    EXPECT_EQ(shadowTriangles(), 6) << "the still casters' map is drawn anew without the ground";
    mover.GetTransform().SetPosition({3, 2.5f, -3});
    EXPECT_EQ(shadowTriangles(), 4);
}

// A camera that sways by less than a step of the map has its still shadows kept, and sees them as a map fitted
// where it stands would show them, out to the edge where they fade; one that goes further has the map follow.
TEST_F(Rendering, TheSunsKeptMapHoldsStillWhileTheCameraSwaysAndFollowsWhereItGoes) {
    SceneLighting::Current().shadowDistance = 10;
    const Vec3 across =
        SpawnYaml("{rotation: [0, 45, 0], components: [!Light {type: Directional, intensity: 0.5}]}")
            .GetTransform()
            .Right();
    MeshRenderer& ground = AddCard({0, 0, 0}, Color::white, "Lit");
    ground.GetTransform().SetLocalScale(Vec3(60));
    ground.isStatic = true;
    // Out of view, to the left, it shades the ground up to the map's edge.
    MeshRenderer& wall = AddCard({-22, 0, -6}, Color::white);
    wall.GetTransform().SetLocalScale(Vec3(36, 8, 1));
    wall.isStatic = true;

    const auto frame = [&](Vec3 at) {
        camera.GetTransform().SetPosition(at);
        Step();
        return std::pair(Graphics::Statistics().stillShadowMaps, Graphics::Screenshot());
    };
    const Vec3 start{0, 0, -10};
    const auto [first, fitted] = frame(start);
    EXPECT_EQ(first, 1);
    KeepPicture("kept-map-fitted", fitted);

    for (const float sway : {0.6f, -0.6f, 0.5f, -0.4f}) {
        SCOPED_TRACE(sway);
        EXPECT_EQ(frame(start + across * sway).first, 0) << "the map holds still";
        const auto [drawn, seen] = frame(start);
        EXPECT_EQ(drawn, 0);
        EXPECT_EQ(LargestDifference(seen, fitted), 0) << "held where the camera began, it shows the same";
    }

    const auto [gone, far] = frame(start + across * 12.0f);
    EXPECT_EQ(gone, 1) << "the map follows a camera that goes further";
    const auto [back, again] = frame(start);
    EXPECT_EQ(back, 1);
    EXPECT_LE(LargestDifference(again, fitted), 1) << "and shows the same on its return";
}

// A camera that renders into a texture, a poster's say, leaves the main camera's kept map as it was.
TEST_F(Rendering, AnotherCamerasShadowsLeaveTheKeptMapAlone) {
    SpawnYaml("{rotation: [0, 45, 0], components: [!Light {type: Directional, intensity: 0.5}]}");
    MeshRenderer& ground = AddCard({0, 0, 0}, Color::white, "Lit");
    ground.GetTransform().SetLocalScale(Vec3(30));
    ground.isStatic = true;
    AddCard({-3, 0, -3}, Color::white).isStatic = true;
    const Color32 shaded = Seen();

    auto& poster = SpawnYaml("{position: [4, 1, -8], components: [!Camera {}]}").RequireComponent<Camera>();
    poster.SetEnabled(false);
    poster.SetTargetTexture(
        std::make_shared<RenderTexture>(TextureDescription{32, 32, TextureFormat::SrgbRgba8}));
    poster.Render();

    EXPECT_TRUE(IsNear(Seen(), shaded));
    EXPECT_EQ(Graphics::Statistics().stillShadowMaps, 0);
}

TEST_F(Rendering, TheSunsMapDrawsAMeshsShadowStandInInItsPlace) {
    SpawnYaml("{rotation: [0, 45, 0], components: [!Light {type: Directional, intensity: 0.5}]}");
    AddCard({0, 0, 0}, Color::white, "Lit").GetTransform().SetLocalScale(Vec3(30));
    const Color32 lit = Seen({0, 0.8f, 0});

    // A card whose stand-in is a quarter of its size shades the middle of its shadow, and not its edge.
    const auto card = std::make_shared<Mesh>(Mesh::Quad()->Data());
    MeshData small = Mesh::Quad()->Data();
    for (Vec3& position : small.positions)
        position *= 0.25f;
    card->SetShadowStandIn(std::make_shared<Mesh>(std::move(small)));
    AddCard({-3, 0, -3}, Color::white).SetSharedMesh(card);
    EXPECT_LT(Seen().r, lit.r - 40);
    EXPECT_TRUE(IsNear(Seen({0, 0.8f, 0}), lit));
}

TEST_F(Rendering, ASpotLightsOnlyItsConeAndItsLayers) {
    SceneLighting::Current().ambientColor = Color::black;
    MeshRenderer& wall = AddCard({0, 0, 0}, Color::white, "Lit");
    wall.GetTransform().SetLocalScale(Vec3(30));
    SpawnYaml("{position: [0, 0, -3], components: [!Light {type: Spot, range: 30, renderingLayerMask: 1}]}");

    EXPECT_GT(Seen().r, 240);
    EXPECT_EQ(Seen({2, 0, 0}), black);

    wall.renderingLayerMask = 2;
    EXPECT_EQ(Seen(), black);
}

TEST_F(Rendering, AProbeBlendingRendererTakesTheFillOfTheProbesNearItsAnchor) {
    SceneLighting::Current().ambientColor = Color::black;
    SpawnYaml(R"({position: [0, 0, 20], components: [!LightProbeGroup {probes: [
        {position: [-10, 0, 0], ambientColor: FF0000}, {position: [10, 0, 0], ambientColor: 00FF00}]}]})");
    const auto blended = LightProbeGroup::AmbientAt({0, 0, 20});
    ASSERT_TRUE(blended);
    EXPECT_NEAR(blended->r, 0.5f, 1e-5f);
    EXPECT_NEAR(blended->g, 0.5f, 1e-5f);
    EXPECT_NEAR(LightProbeGroup::AmbientAt({-10, 0, 20})->g, 0.0f, 1e-5f) << "on a probe, its colour alone";

    AddCard({-2, 0, 0}, Color::white, "Lit");
    MeshRenderer& probed = AddCard({2, 0, 0}, Color::white, "Lit");
    probed.lightProbeUsage = LightProbeUsage::BlendProbes;
    EXPECT_EQ(Seen({-2, 0, 0}), black) << "the scene's fill, which is none";
    const Color32 halfway = Seen({2, 0, 0});
    EXPECT_GT(halfway.r, 40);
    EXPECT_GT(halfway.g, 40);

    GameObject& anchor = SpawnYaml("{position: [-10, 0, 20]}");
    probed.lightAnchor = &anchor.GetTransform();
    EXPECT_GT(Seen({2, 0, 0}).r, 200);
    EXPECT_EQ(Seen({2, 0, 0}).g, 0) << "lit as if it stood at its anchor";
    EXPECT_EQ(Seen({-2, 0, 0}), black) << "the next draw has the scene's fill again";
}

TEST_F(Rendering, VolumesActByWeightOnTheWorldButNotOnTheInterface) {
    AddCard({-3, 0, 0}, Color::white);
    AddCard({3, 0, 0}, Color::white).Owner().SetLayer(Layers::ui);
    auto& volume = SpawnYaml(R"(components:
      - !PostProcessVolume {weight: 0.5, profile: {effects: [!ColorAdjustments {exposure: -2}]}})")
                       .RequireComponent<PostProcessVolume>();

    EXPECT_TRUE(IsNear(Seen({-3, 0, 0}), {188, 188, 188, 255}));
    EXPECT_EQ(Seen({3, 0, 0}).r, 255);

    volume.Edit<ColorAdjustments>()->exposure = 0;
    EXPECT_EQ(Seen({-3, 0, 0}).r, 255);
    EXPECT_EQ(volume.Edit<DepthOfField>(), nullptr);
}

TEST_F(Rendering, AProbeSeesWhatIsAboveItWhenAskedAndShadersReadTheLastOneRendered) {
    MeshRenderer& roof = AddCard({0, 6, 0}, Color::red);
    roof.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    auto& probe = SpawnYaml("components: [!ReflectionProbe {refreshMode: ViaScripting}]")
                      .RequireComponent<ReflectionProbe>();
    const auto isAbove = [&](Color32 color) {
        const Bitmap seen = Graphics::ReadPixels(probe.Texture());
        const Color32 middle = seen.At(seen.Width() / 2, seen.Height() / 2);
        return middle.r > 100 == (color.r > 0) && middle.g > 100 == (color.g > 0) && middle.b < 20;
    };

    Step();
    EXPECT_EQ(probe.Texture(), nullptr) << "it rendered without being asked";
    EXPECT_EQ(Graphics::Globals().GetFloat("_ReflectionShown"), 0);

    probe.RenderProbe();
    EXPECT_TRUE(isAbove(red));
    EXPECT_EQ(Graphics::Globals().GetTexture("_ReflectionTex"), probe.Texture());
    EXPECT_EQ(Graphics::Globals().GetFloat("_ReflectionShown"), 1);

    roof.OwnMaterial()->SetColor("_BaseColor", Color::green);
    Step();
    EXPECT_TRUE(isAbove(red)) << "it rendered again by itself";
    probe.RenderProbe();
    EXPECT_TRUE(isAbove(green));

    // Straight up lands in the middle of its picture.
    const Vec4 up = Graphics::Globals().GetMatrix("_ReflectionMatrix") * Vec4(0, 1, 0, 0);
    EXPECT_LT(glm::length(Vec2(up) / up.w), 1e-4f);
}

TEST_F(Rendering, DepthOfFieldBlursAllButTheFocus) {
    Window::Resize({1280, 720});
    Quality::SetLevel(2);
    AddCard({0, 0, 0}, Color::white);
    auto& volume = SpawnYaml(R"(components:
      - !PostProcessVolume {profile: {effects: [!DepthOfField {strength: 1, focusDistance: 10, focusRange: 1}]}})")
                       .RequireComponent<PostProcessVolume>();
    const Vec3 justInside(0.98f, 0, 0);
    EXPECT_EQ(Seen(justInside).r, 255);

    volume.Edit<DepthOfField>()->focusDistance = 13;
    EXPECT_LT(Seen(justInside).r, 240);
}

TEST_F(Rendering, StackedCamerasAndTheOverlayDrawOverTheWorld) {
    AddCard({0, 0, 0}, Color::red).GetTransform().SetLocalScale(Vec3(30));
    AddCard({0, 0, 5}, Color::green).Owner().SetLayer(7);
    SpawnYaml("{position: [0, 0, -10], components: [!Camera {depth: 1, clear: Depth, cullingMask: 7}]}");
    EXPECT_EQ(Seen(), green);
    EXPECT_EQ(Seen({4, 0, 0}), red);

    Graphics::OnDrawOverlay().Add(&camera, [](CommandBuffer& commands, Vec2i) {
        commands.DrawMesh(Mesh::Quad(), Mat4(1), Material::Create("Unlit"));
    });
    EXPECT_EQ(Seen().b, 255);
}

TEST_F(Rendering, TheInterfaceShowsOverAWorldDrawnIntoTheScreenWithItsDepth) {
    // A camera that keeps the colours below draws its world straight into the screen, depth and all, and its
    // interface after it, here behind that world.
    SpawnYaml("{position: [0, 0, -10], components: [!Camera {depth: 1, clear: Depth}]}");
    AddCard({0, 0, 0}, Color::red);
    for (const char* shader : {"UnlitTransparent", "Unlit"}) {
        SCOPED_TRACE(shader); // A control that writes no depth, and a model on one that does.
        MeshRenderer& control = AddCard({0, 0, 5}, Color::green, shader);
        control.Owner().SetLayer(Layers::ui);
        EXPECT_EQ(Seen(), green);
        control.Owner().DestroyNow();
    }
}

TEST_F(Rendering, AFeatureRunsAtItsEventAndOnlyOnItsRenderer) {
    struct Wash : RenderFeature {
        RenderPassEvent event{};

        RenderPassEvent PassEvent() const override { return event; }
        void Record(CommandBuffer& commands, const RenderContext&) const override {
            commands.ClearRenderTarget(false, true, Color::green);
        }
    };
    const auto wash = std::make_shared<Wash>();
    const auto config = std::make_shared<RendererConfig>();
    config->features = {wash};
    camera.renderers = {nullptr, nullptr, nullptr, config};
    AddCard({0, 0, 0}, Color::red, "UnlitTransparent");
    EXPECT_EQ(Seen({4, 0, 0}), black);

    camera.rendererIndex = 3;
    wash->event = RenderPassEvent::AfterOpaques;
    EXPECT_EQ(Seen({4, 0, 0}), green);
    EXPECT_EQ(Seen(), red);

    wash->event = RenderPassEvent::AfterPostProcessing;
    EXPECT_EQ(Seen(), green);

    wash->SetActive(false);
    EXPECT_EQ(Seen(), red);
}

TEST_F(Rendering, OcclusionDarkensACreaseWhereItIsDrawnAndSparesAMarkedLayer) {
    // A wall standing on a floor, seen from above.
    Window::Resize({640, 480});
    camera.GetTransform().SetPositionAndRotation({0, 3, -3.5f}, FromEuler({45, 0, 0}));
    MeshRenderer& wall = AddCard({0, 0, 0}, Color::white);
    AddCard({0, -1, 0}, Color::white).GetTransform().SetLocalRotation(FromEuler({90, 0, 0}));
    const Vec3 wallAtCrease(0, -0.9f, 0);
    const Vec3 floorAtCrease(0, -1, -0.1f);
    const Vec3 openWall(0, 0.7f, 0);

    const auto occlusion = std::make_shared<AmbientOcclusionFeature>();
    occlusion->radius = 0.5f;
    occlusion->intensity = 2;
    const auto marking = std::make_shared<RenderObjectsFeature>();
    marking->layerMask = LayerMask::Only(7);
    marking->overrideStencilState = true;
    marking->stencilReference = 5;
    marking->stencilCompareFunction = CompareFunction::GreaterEqual;
    marking->SetActive(false);
    const auto config = std::make_shared<RendererConfig>();
    config->features = {marking, occlusion};
    camera.renderers = {nullptr, config};
    wall.Owner().SetLayer(7);

    Quality::SetLevel(2);
    occlusion->SetActive(false);
    const Color32 plainWall = Seen(wallAtCrease);
    const Color32 plainFloor = Seen(floorAtCrease);
    ASSERT_GT(plainWall.r, 200);
    ASSERT_GT(plainFloor.r, 200);

    occlusion->SetActive(true);
    EXPECT_LT(Seen(wallAtCrease).r + 20, plainWall.r);
    EXPECT_LT(Seen(floorAtCrease).r + 20, plainFloor.r);
    EXPECT_NEAR(Seen(openWall).r, plainWall.r, 3) << "a flat surface is not shaded by itself";

    marking->SetActive(true);
    EXPECT_EQ(Seen(wallAtCrease), plainWall) << "the marked layer keeps its light";
    EXPECT_LT(Seen(floorAtCrease).r + 20, plainFloor.r);
    marking->SetActive(false);

    SSAOEnabled::Set(false);
    EXPECT_EQ(Seen(wallAtCrease), plainWall);
    SSAOEnabled::Set(true);

    Quality::SetLevel(1);
    EXPECT_TRUE(IsNear(Seen(wallAtCrease), plainWall)) << "the medium level has none";
}

TEST_F(Rendering, OcclusionShadesBothSidesOfACreaseAlikeFromHighAndLow) {
    // A wall standing on a floor. Seen from low down, the floor lies far more foreshortened on the screen than the
    // wall, and seen from high up the wall does; either way a strip along the crease is as shut in on both sides.
    Window::Resize({1280, 960});
    AddCard({0, 0, 0}, Color::white);
    AddCard({0, -1, 0}, Color::white).GetTransform().SetLocalRotation(FromEuler({90, 0, 0}));

    const auto occlusion = std::make_shared<AmbientOcclusionFeature>();
    occlusion->radius = 0.5f;
    occlusion->intensity = 2;
    const auto config = std::make_shared<RendererConfig>();
    config->features = {occlusion};
    camera.renderers = {nullptr, config};
    Quality::SetLevel(2);

    for (const float pitch : {30.0f, 55.0f}) {
        // From 4 units off, at the crease.
        const Quat turn = FromEuler({pitch, 0, 0});
        camera.GetTransform().SetPositionAndRotation(Vec3(0, -1, 0) - turn * Axis::forward * 4.0f, turn);

        int wallShade = 0;
        int floorShade = 0;
        for (const float away : {0.05f, 0.1f, 0.15f, 0.2f, 0.25f}) {
            const Vec3 onWall(0, -1 + away, 0);
            const Vec3 onFloor(0, -1, -away);
            occlusion->SetActive(false);
            const int plainWall = Seen(onWall).r;
            const int plainFloor = Seen(onFloor).r;
            occlusion->SetActive(true);
            wallShade += plainWall - Seen(onWall).r;
            floorShade += plainFloor - Seen(onFloor).r;
        }

        EXPECT_GT(wallShade, 60) << pitch;
        EXPECT_NEAR(floorShade, wallShade, 0.2f * wallShade) << pitch;
    }
}

TEST_F(Rendering, ADisabledCameraRendersByHandIntoATextureWithoutDepth) {
    AddCard({0, 0, 0}, Color::green);
    AddCard({0, 0, 1}, Color::red);
    const auto target = std::make_shared<RenderTexture>(TextureDescription{16, 16, TextureFormat::SrgbRgba8});
    camera.SetEnabled(false);
    camera.backgroundColor = Color::clear;
    camera.SetTargetTexture(target);

    camera.Render();

    EXPECT_EQ(Graphics::ReadPixels(target).At(8, 8), green);
    EXPECT_EQ(Graphics::ReadPixels(target).At(0, 0), Color32());
}

TEST_F(Rendering, AWindowOfNoSizeDrawsNothingButRenderingStillBegins) {
    AddCard({0, 0, 0}, Color::red);
    int beginnings = 0;
    Graphics::OnBeginRendering().Add(&camera, [&] { ++beginnings; });

    Window::Resize({0, 0});
    Step(2);
    EXPECT_EQ(beginnings, 2);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 0);
    EXPECT_TRUE(IsFinite(camera.ScreenPointToRay({0, 0}).direction));

    Window::Resize({1920, 1080});
    EXPECT_EQ(Seen(), red);
}

TEST_F(Rendering, SpritesAndLinesShowInTheirColours) {
    SpawnYaml("{scale: 4, components: [!SpriteRenderer {sprite: textures/Dot.svg, color: FF0000}]}");
    SpawnYaml(
        "components: [!LineRenderer {points: [[3, -3, 0], [3, 0, 0], [5, 3, 2]], width: 1, color: 00FF00}]");

    EXPECT_EQ(Seen(), red);
    EXPECT_EQ(Seen({3, -1, 0}), green);
}

TEST_F(Rendering, AToonOutlineRingsTheFigureInItsOwnColourAndOnlyInTheOutlinedShader) {
    const auto ball = LoadYaml<Model>("!Model {shapes: [{sphere: 2}]}");
    const Color32 background = Seen({1.15f, 0, 0});
    for (const char* shader : {"Toon", "ToonOutline"}) {
        SCOPED_TRACE(shader);
        const auto material = Material::Create(shader);
        material->SetColor("_Color", Color::blue);
        material->SetColor("_OutlineColor", Color::red);
        material->SetFloat("_OutlineWidth", 30);
        auto& figure = GameObject::Create("Figure").AddComponent<MeshRenderer>();
        figure.SetSharedMesh(ball);
        figure.SetSharedMaterial(material);

        const Color32 middle = Seen();
        EXPECT_GT(middle.b, middle.r) << "the outline is drawn behind, not over the figure";
        const Color32 edge = Seen({1.15f, 0, 0});
        if (std::string_view(shader) == "Toon") {
            EXPECT_EQ(edge, background);
        } else {
            EXPECT_GT(edge.r, 2 * std::max(edge.g, edge.b));
            EXPECT_EQ(Seen({1.5f, 0, 0}), background) << "and no wider than asked";
        }
        figure.Owner().DestroyNow();
    }
}

TEST_F(Rendering, AToonMaterialShowsTheSidesThatItsCullLeaves) {
    const Color32 background = Seen();
    auto& card = AddCard({0, 0, 0}, Color::white, "Toon");
    card.GetTransform().SetLocalRotation(FromEuler({0, 180, 0}));
    const std::vector<std::pair<float, bool>> cases{{0, true}, {1, true}, {2, false}};
    for (const auto& [cull, isSeen] : cases) {
        card.OwnMaterial()->SetFloat("_Cull", cull);
        EXPECT_EQ(Seen() != background, isSeen) << "the back of a card, culling " << cull;
    }
}

/// Ten hours of play later, the clock that the shaders read still moves by each frame's time, as in the first
/// minute, and every motion stands where it stood then.
TEST_F(Rendering, TheShadersClockKeepsEachFramesStepAfterHoursOfPlay) {
    static const PropertyId timeId("_Time");
    const auto readings = [] {
        std::vector<double> seen;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            seen.push_back(Graphics::Globals().GetFloat(timeId));
        }
        return seen;
    };
    // In one frame: a quarter of a second, scaled.
    const auto skip = [](double seconds) {
        Time::SetScale(static_cast<float>(seconds / 0.25));
        Time::BeginFrame(0.25);
        Time::SetScale(1.0f);
    };

    StepSeconds(10.0);
    const std::vector<double> first = readings();
    constexpr double hours = 10.0 * 3600.0;
    skip(hours - 30 * frameSeconds);
    const std::vector<double> later = readings();

    for (std::size_t frame = 1; frame < first.size(); ++frame) {
        EXPECT_NEAR(first[frame] - first[frame - 1], frameSeconds, 1e-5) << frame;
        EXPECT_NEAR(later[frame] - later[frame - 1], frameSeconds, 1e-5) << frame;
        EXPECT_NEAR(std::remainder(later[frame] - first[frame] - hours, Graphics::shaderTimeWrap), 0.0, 1e-4)
            << frame;
    }
}

/// So that nothing jumps when the shaders' clock starts again, every motion that a shader drives by it has turned
/// a whole number of times by then.
TEST_F(Rendering, EveryShadersMotionTurnsWholeTimesBeforeItsClockStartsAgain) {
    const std::regex time(R"(\b_Time\b)");
    const std::regex motion(R"(\bTurn(s|ing)\((vec\d\(([^)]*)\)|[-0-9.]+)\))");
    const std::regex number(R"(-?[0-9]*\.?[0-9]+)");
    int motions = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Data() / "shaders")) {
        const Path& path = entry.path();
        if (path.extension() != ".shader" && path.extension() != ".glsl")
            continue;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        const std::string source = text.str();
        if (path.filename() != "Transform.glsl")
            EXPECT_FALSE(std::regex_search(source, time))
                << path << " reads _Time other than by Turns or Turning";

        for (auto call = std::sregex_iterator(source.begin(), source.end(), motion);
             call != std::sregex_iterator(); ++call) {
            const std::string rates = (*call)[3].matched ? (*call)[3].str() : (*call)[2].str();
            for (auto rate = std::sregex_iterator(rates.begin(), rates.end(), number);
                 rate != std::sregex_iterator(); ++rate) {
                const double turns = std::stod(rate->str()) * Graphics::shaderTimeWrap;
                EXPECT_NEAR(turns, std::round(turns), 1e-6) << path << ": " << call->str();
                ++motions;
            }
        }
    }
    EXPECT_GT(motions, 0);
}

TEST_F(Rendering, EveryShaderCompiles) {
    for (const std::string& key : Assets::AllKeys()) {
        if (key.ends_with(".shader"))
            EXPECT_TRUE(Assets::Load<Shader>(key)->CompileAll()) << key;
    }
}

} // namespace
} // namespace Engine
