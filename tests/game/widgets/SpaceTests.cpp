/*
 * Checks the widgets that set meshes and sprites into canvas rectangles: the size they are fitted
 * to, where they are drawn and hit, the geometry that a frame or a backing quad gets, and how a
 * viewport canvas scales. The fixture registers a mesh and a sprite and spawns the main camera,
 * and the tests add their own objects in YAML. Show hangs a canvas under that camera for the test
 * that compares pixels and taps; the others read sizes, meshes and transforms directly.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/contracts/DeclareAliases.h"
#include "game/widgets/space/FastGraphicsRaycaster.h"
#include "game/widgets/space/FittedMeshes.h"
#include "game/widgets/space/Graphics3D.h"
#include "game/widgets/space/UICameras.h"
#include "support/UiTest.h"

namespace Marovane::UI {
namespace {

class SpatialWidgets : public UiTest {
protected:
    SpatialWidgets() {
        DeclareAliases();

        // Flat, two wide and one high.
        MeshData wide = Mesh::Quad()->Data();
        for (Vec3& position : wide.positions)
            position.x *= 2.0f;
        Assets::Add("Wide", std::make_shared<Mesh>(wide));
        // The bitmap is 40 by 20, the same two to one as the mesh, so one expected size serves
        // both.
        Assets::Add("Red", std::make_shared<Sprite>(Bitmap(40, 20, {255, 0, 0, 255})));

        SpawnYaml(
            "{name: Eye, tag: MainCamera, components: [!Camera {clear: Color}, !MonoUIEventCamera {}]}");
    }

    /// On a canvas before the camera, on which a point is a pixel.
    static void Show(const std::string& children) {
        SpawnYaml(
            "{name: Screen, template: ui/Screen, components: [!Canvas {mode: Camera, takesInput: false},"
            "!FastGraphicsRaycaster {}], children: " +
            children + "}")
            .SetParent(&Find("Eye"));
        Step(2);
    }
};

TEST_F(SpatialWidgets, MeshesAndSpritesAreFittedInTheirOwnProportions) {
    // The box is 100 square and the content two to one. Shrinking takes the smaller of 100 / 2 and
    // 100 / 1, which gives 100 by 50; expanding takes the larger, which gives 200 by 100;
    // stretching scales the two axes separately and fills the box.
    const struct {
        const char* mode;
        const char* alignerMode;
        Vec2 size;
    } cases[] = {
        {"Shrink", "ShrinkToFit", {100, 50}},
        {"Expand", "ExpandToFit", {200, 100}},
        {"Stretch", "Default", {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const GameObject& box = SpawnYaml(fmt::format(R"(
rect: {{size: 100}}
children:
  - {{rect: {{}}, components: [!MeshRenderer {{mesh: Wide}}, !GraphicMesh {{scaleMode: {0}}}]}}
  - {{rect: {{}}, components: [!SpriteRenderer {{sprite: Red}}, !GraphicSprite {{scaleMode: {0}}}]}}
  - {{components: [!MeshRenderer {{mesh: Wide}}, !MeshToRectTransformAligner {{scaleMode: {1}}}]}})",
                                                      c.mode, c.alignerMode));
        Step();

        for (const GameObject* child : box.Children()) {
            const auto& renderer = child->RequireComponent<Renderer>();
            EXPECT_LT(glm::distance(Vec2(renderer.WorldBounds().Size()), c.size), 0.01f)
                << child->SiblingIndex();
            // The wide mesh has no depth, so a scale got by dividing by its size on that axis
            // would be infinite or not a number.
            EXPECT_TRUE(IsFinite(renderer.Properties().GetVector("_Scale")));
        }
    }
}

// Over its card, as the canvas's own graphics are.
TEST_F(SpatialWidgets, AFittedSpriteIsDrawnOverItsCardAndHitWhereItsRectangleIs) {
    Show("[{name: Card, rect: Fill, components: [!Panel {color: FFFFFF}]},"
         " {name: Picture, rect: {size: 200, position: [300, 0]}, components: [!GraphicSprite {scaleMode: "
         "Shrink}, !Button {}]}]");
    Get<GraphicSprite>("Picture").SetSprite(Assets::Load<Sprite>("Red"));
    int clicks = 0;
    Get<Button>("Picture").onClick.Add([&] { ++clicks; });

    const Bitmap picture = Photograph();
    // On 1280 by 720 the picture's centre is at 640 + 300 = 940 across and 360 down. Its 200
    // square shrinks to 200 by 100 around the sprite and covers 840 to 1040 and 310 to 410. The
    // last point is inside the square it was given but below the fitted picture.
    const struct {
        Vec2i point;
        bool isOnIt;
    } cases[] = {{{940, 360}, true}, {{1035, 405}, true}, {{1045, 360}, false}, {{940, 415}, false}};
    for (const auto& c : cases) {
        clicks = 0;
        Tap(Vec2(c.point));
        EXPECT_EQ(clicks, c.isOnIt) << c.point.x << ", " << c.point.y;
        // Red has no green and the white card has it in full, so this one channel tells which of
        // them was drawn.
        EXPECT_EQ(picture.At(c.point.x, c.point.y).g, c.isOnIt ? 0 : 255) << c.point.x << ", " << c.point.y;
    }

    Get<CanvasGroup>("Screen").SetBlocksRaycasts(false);
    Tap(Vec2(940, 360));
    EXPECT_EQ(clicks, 0);
}

TEST_F(SpatialWidgets, AFrameKeepsItsThicknessAtAnySize) {
    Assets::Add("Corner", std::make_shared<Mesh>(MeshData{.positions = {{0.6f, -0.55f, 0.1f}}}));
    GameObject& frame =
        SpawnYaml("{rect: {size: 50}, components: [!RectTransformFrame3D {sourceMesh: Corner}]}");
    RectTransform::Require(frame).SetSize({300, 200});

    const Vec3 corner = frame.RequireComponent<MeshRenderer>().SharedMesh()->Positions()[0];
    // Half a unit in the source goes to the rectangle's edge, and what lies beyond it keeps a
    // fixed scale of 100: 150 + 0.1 * 100 = 160 across and 100 + 0.05 * 100 = 105 down. X and z
    // come out with their signs turned.
    EXPECT_LT(glm::distance(corner, Vec3(-160, -105, -10)), 1e-3f);
}

TEST_F(SpatialWidgets, ABackingQuadSpansItsRectangleFromTheTopLeftCornerWithItsMaterial) {
    Assets::AddYaml("Backing", "!Material {shader: shaders/Unlit.shader}");
    GameObject& backing = SpawnYaml("{rect: {size: [100, 50], pivot: [0, 1]}, components: [!UI3DFrame "
                                    "{material: Backing, raycastTarget: false}]}");
    const auto& renderer = backing.RequireComponent<MeshRenderer>();
    EXPECT_EQ(renderer.SharedMaterial().get(), Assets::Load<Material>("Backing").get());

    RectTransform::Require(backing).SetSize({200, 50});
    const Bounds bounds = renderer.SharedMesh()->LocalBounds();
    EXPECT_EQ(bounds.Min(), Vec3(0, -50, 0));
    EXPECT_EQ(bounds.Max(), Vec3(200, 0, 0));

    // Whatever the pivot, the quad covers the rectangle.
    GameObject& centred = SpawnYaml(
        "{rect: {size: [100, 50]}, components: [!UI3DFrame {material: Backing, raycastTarget: false}]}");
    EXPECT_EQ(centred.RequireComponent<MeshRenderer>().SharedMesh()->LocalBounds().Min(), Vec3(-50, -25, 0));
}

// In points, 1280 x 720 of which make a full HD display. A layout that stands up of itself keeps its own upright
// area whole instead, and only in an upright window.
TEST_F(SpatialWidgets, AViewportCanvasShowsAllOfItsReferenceArea) {
    // The scale is the smaller of width / 1280 and height / 720, and the size is the parent's
    // divided by it: 960 / 1280 = 0.75 gives 1280 by 960. In an upright parent the upright area
    // takes the reference's place: 720 / 840 = 0.857 gives a height of about 1493.
    const struct {
        const char* name;
        const char* canvas;
        Vec2 parent;
        Vec2 size;
        float scale;
    } cases[] = {
        {"a wider window gains width", "{}", {1560, 720}, {1560, 720}, 1.0f},
        {"a squarer one gains height", "{}", {960, 720}, {1280, 960}, 0.75f},
        {"an upright one shrinks the layout to its width", "{}", {720, 1280}, {1280, 2275.5557f}, 0.5625f},
        {"an upright area is kept whole upright",
         "{uprightArea: [840, 1280]}",
         {720, 1280},
         {840, 1493.3334f},
         0.85714287f},
        {"and left aside in a wide window", "{uprightArea: [840, 1280]}", {1560, 720}, {1560, 720}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = SpawnYaml(fmt::format(
            "{{rect: {{size: [1560, 720]}}, children: [{{rect: {{}}, components: [!ViewportCanvas {}]}}]}}",
            c.canvas));
        const RectTransform& canvas = RectTransform::Require(parent.Child(0));
        // The parent is spawned at 1560 by 720 and resized here, so the canvas has to follow a
        // change and not just its first size.
        RectTransform::Require(parent).SetSize(c.parent);
        EXPECT_LT(glm::distance(canvas.Size(), c.size), 1e-2f);
        EXPECT_LT(glm::distance(canvas.LocalScale(), Vec3(c.scale)), 1e-6f);
        parent.DestroyNow();
    }
}

} // namespace
} // namespace Marovane::UI
