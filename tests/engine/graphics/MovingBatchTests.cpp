#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/models/Model.h"
#include "engine/os/Window.h"
#include "support/GraphicsTest.h"

namespace Engine {
namespace {

class MovingBatches : public GraphicsTest {
protected:
    MovingBatches() {
        figure.AddComponent<MovingBatch>();
        for (const char* name : {"Arm", "Hat"}) {
            auto& part = GameObject::Create(name, &figure).AddComponent<MeshRenderer>();
            part.SetSharedMesh(Mesh::Quad());
            part.SetSharedMaterial(material);
            parts.push_back(&part);
        }
        parts[1]->GetTransform().SetLocalPosition({0, 2, 0});
        Step();
    }

    MeshRenderer* Batch() const {
        for (MeshRenderer* renderer : figure.GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->Owner().Name() == "Batch")
                return renderer;
        }
        return nullptr;
    }

    /// Where the batch has the part's vertices, in the figure's space.
    Bounds PartInBatch(int part) const {
        const auto& positions = Batch()->SharedMesh()->Data().positions;
        const auto first = positions.begin() + 4 * part;
        return BoundsAround(std::span(first, first + 4));
    }

    Ref<Material> material = Material::Create("Unlit");
    GameObject& figure = GameObject::Create("Figure");
    std::vector<MeshRenderer*> parts;
};

TEST_F(MovingBatches, DrawsThePartsAsOneWhoseVerticesFollowThem) {
    ASSERT_TRUE(Batch());
    EXPECT_TRUE(parts[0]->IsBatched() && parts[1]->IsBatched());
    EXPECT_TRUE(MovingBatch::IsBatch(*Batch()) && !MovingBatch::IsBatch(*parts[0]));
    EXPECT_EQ(Batch()->SharedMesh()->Data().positions.size(), 8u);

    figure.GetTransform().SetPosition({5, 0, 0}); // The batch moves with the figure, its parts with it.
    parts[0]->GetTransform().SetLocalPosition({1, 0, 0});
    Step();
    EXPECT_NEAR(PartInBatch(0).center.x, 1.0f, 1e-4f);
    EXPECT_NEAR(PartInBatch(1).center.y, 2.0f, 1e-4f);

    // A hidden part is folded into a point, and comes back where it stands.
    parts[1]->Owner().SetActive(false);
    Step();
    EXPECT_EQ(PartInBatch(1).extents, Vec3(0));
    parts[1]->Owner().SetActive(true);
    Step();
    EXPECT_NEAR(PartInBatch(1).extents.x, 0.5f, 1e-4f);

    // Faded, a part is drawn by itself again; with none left to share it, the batch hides.
    parts[0]->Properties().SetFloat("_Opacity", 0.5f);
    Step();
    EXPECT_FALSE(parts[0]->IsBatched());
    EXPECT_EQ(Batch()->SharedMesh()->Data().positions.size(), 4u);
    parts[1]->SetEnabled(false);
    Step();
    EXPECT_FALSE(Batch()->IsEnabled());

    figure.GetComponent<MovingBatch>()->SetEnabled(false);
    EXPECT_FALSE(parts[1]->IsBatched());
}

// Frames that are not drawn, as while the window is hidden, place no vertices; the first that is drawn shows every
// part where it stands by then. Whether the batch shows at all is kept true throughout.
TEST_F(MovingBatches, FollowsItsPartsOnlyForAFrameThatIsDrawn) {
    const Camera& camera =
        SpawnYaml("{position: [0, 0, -10], components: [!Camera {clear: Color}]}").RequireComponent<Camera>();
    const auto seen = [&](Vec3 point) {
        const Vec2i pixel = Vec2(camera.WorldToScreenPoint(point));
        return Graphics::Screenshot().At(pixel.x, pixel.y);
    };
    const std::uint64_t placed = Batch()->SharedMesh()->Version();

    Window::SkipDrawing(true);
    parts[0]->GetTransform().SetLocalPosition({3, 0, 0});
    Step(3);
    EXPECT_EQ(Batch()->SharedMesh()->Version(), placed);
    parts[0]->SetEnabled(false);
    parts[1]->SetEnabled(false);
    Step();
    EXPECT_FALSE(Batch()->IsEnabled()) << "with none of its parts shown";
    parts[0]->SetEnabled(true);
    Step();
    EXPECT_TRUE(Batch()->IsEnabled());
    EXPECT_EQ(Batch()->SharedMesh()->Version(), placed);

    Window::SkipDrawing(false);
    Step();
    EXPECT_NEAR(PartInBatch(0).center.x, 3.0f, 1e-4f);
    EXPECT_EQ(PartInBatch(1).extents, Vec3(0));
    EXPECT_TRUE(IsNear(seen({3, 0, 0}), {255, 255, 255, 255}));
    EXPECT_TRUE(IsNear(seen({0, 0, 0}), {0, 0, 0, 255}));
    EXPECT_TRUE(IsNear(seen({0, 2, 0}), {0, 0, 0, 255}));
}

// Its shadow is drawn from the parts' stand-ins, which follow the parts as the batch does.
TEST_F(MovingBatches, CastsItsShadowFromItsPartsStandInsWhichFollowThem) {
    const auto ball = LoadYaml<Model>("!Model {shapes: [{sphere: 1, segments: 24}]}");
    ASSERT_TRUE(ball->ShadowStandIn());
    GameObject& juggler = GameObject::Create("Juggler");
    juggler.AddComponent<MovingBatch>();
    std::vector<MeshRenderer*> balls;
    for (const char* name : {"Left", "Right"}) {
        auto& part = GameObject::Create(name, &juggler).AddComponent<MeshRenderer>();
        part.SetSharedMesh(ball);
        part.SetSharedMaterial(material);
        balls.push_back(&part);
    }
    Step();

    const MeshRenderer* batch = nullptr;
    for (MeshRenderer* renderer : juggler.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Owner().Name() == "Batch")
            batch = renderer;
    }
    ASSERT_TRUE(batch);
    const Ref<Mesh>& standIn = batch->SharedMesh()->ShadowStandIn();
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->Indices().size(), 2 * ball->ShadowStandIn()->Indices().size());
    EXPECT_LT(standIn->Indices().size() * 2, batch->SharedMesh()->Indices().size());

    balls[1]->GetTransform().SetLocalPosition({3, 0, 0});
    Step();
    EXPECT_NEAR(standIn->LocalBounds().Max().x, 3.5f, 1e-4f);
    balls[1]->Owner().SetActive(false);
    Step();
    const auto positions = standIn->Positions();
    EXPECT_EQ(BoundsAround(positions.subspan(positions.size() / 2)).extents, Vec3(0))
        << "a hidden part is folded away in the shadow too";
}

} // namespace
} // namespace Engine
