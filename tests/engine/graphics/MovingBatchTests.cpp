#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/StaticBatch.h"
#include "engine/graphics/models/Model.h"
#include "engine/os/Window.h"
#include "support/GraphicsTest.h"

#include <functional>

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

    MeshRenderer* Batch() const { return BatchOf(figure); }

    static MeshRenderer* BatchOf(GameObject& owner) {
        for (MeshRenderer* renderer : owner.GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->Owner().Name() == "Batch")
                return renderer;
        }
        return nullptr;
    }

    /// The batches that draw the figure's parts now.
    std::size_t BatchesNow() const {
        std::size_t batches = 0;
        for (const MeshRenderer* renderer : figure.GetComponentsInChildren<MeshRenderer>())
            batches += MovingBatch::IsBatch(*renderer) && renderer->IsEnabled() ? 1 : 0;
        return batches;
    }

    /// A second batch, of two balls at its origin.
    std::vector<MeshRenderer*> Juggler(GameObject& juggler, const Ref<Mesh>& ball) const {
        std::vector<MeshRenderer*> balls;
        for (const char* name : {"Left", "Right"}) {
            auto& part = GameObject::Create(name, &juggler).AddComponent<MeshRenderer>();
            part.SetSharedMesh(ball);
            part.SetSharedMaterial(material);
            balls.push_back(&part);
        }
        return balls;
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

    // A hidden part is left out of the triangles, and comes back where it stands.
    parts[1]->Owner().SetActive(false);
    Step();
    EXPECT_EQ(PartInBatch(1).extents, Vec3(0));
    EXPECT_EQ(Batch()->SharedMesh()->Indices().size(), 6u);
    parts[1]->Owner().SetActive(true);
    Step();
    EXPECT_NEAR(PartInBatch(1).extents.x, 0.5f, 1e-4f);
    EXPECT_EQ(Batch()->SharedMesh()->Indices().size(), 12u);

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

// A part's own copy of the material draws as the original does until it is written, so the parts' copies share a
// draw while they are alike: written alike in one frame, as a glow writes them, they keep it, and one written
// otherwise is drawn apart, in its own colour, until it is alike the other again.
TEST_F(MovingBatches, DrawsThePartsCopiesOfAMaterialAsOneWhileTheyAreAlike) {
    const Camera& camera =
        SpawnYaml("{position: [0, 0, -10], components: [!Camera {clear: Color}]}").RequireComponent<Camera>();
    const auto seen = [&](Vec3 point) {
        const Vec2i pixel = Vec2(camera.WorldToScreenPoint(point));
        return Graphics::Screenshot().At(pixel.x, pixel.y);
    };
    const Vec3 arm{0, 0, 0};
    const Vec3 hat{0, 2, 0};
    std::vector<std::shared_ptr<Material>> copies;
    for (MeshRenderer* part : parts)
        copies.push_back(part->OwnMaterial());
    Step();
    EXPECT_EQ(BatchesNow(), 1u);
    EXPECT_TRUE(parts[0]->IsBatched() && parts[1]->IsBatched());

    const MeshRenderer* batch = Batch();
    for (const std::shared_ptr<Material>& copy : copies)
        copy->SetColor("_BaseColor", Color{0, 1, 0, 1});
    Step();
    EXPECT_EQ(Batch(), batch) << "not built again";
    EXPECT_TRUE(IsNear(seen(arm), {0, 255, 0, 255}));
    EXPECT_TRUE(IsNear(seen(hat), {0, 255, 0, 255}));

    copies[1]->SetColor("_BaseColor", Color{1, 0, 0, 1});
    Step();
    EXPECT_EQ(BatchesNow(), 2u);
    EXPECT_TRUE(parts[0]->IsBatched() && parts[1]->IsBatched());
    EXPECT_TRUE(IsNear(seen(arm), {0, 255, 0, 255}));
    EXPECT_TRUE(IsNear(seen(hat), {255, 0, 0, 255}));
    copies[0]->SetColor("_BaseColor", Color{1, 0, 0, 1});
    Step();
    EXPECT_EQ(BatchesNow(), 1u) << "alike again";
    EXPECT_TRUE(IsNear(seen(arm), {255, 0, 0, 255}));

    // Whatever a draw reads of a material sets a copy apart.
    const struct {
        const char* name;
        std::function<void(Material&)> write;
    } writes[] = {
        {"a colour", [](Material& copy) { copy.SetColor("_BaseColor", Color{0, 0, 1, 1}); }},
        {"a texture", [](Material& copy) { copy.SetTexture("_BaseMap", Texture::Clear()); }},
        {"a keyword", [](Material& copy) { copy.SetKeyword("_EMISSION", true); }},
        {"its queue", [](Material& copy) { copy.SetQueue(RenderQueue::Opaque + 1); }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        write.write(*copies[0]);
        Step();
        EXPECT_EQ(BatchesNow(), 2u);
        write.write(*copies[1]);
        Step();
        EXPECT_EQ(BatchesNow(), 1u);
    }

    // Values that the shader does not declare, given in another order, are alike all the same.
    copies[0]->SetFloat("_Wear", 0.5f);
    copies[0]->SetFloat("_Dust", 0.25f);
    copies[1]->SetFloat("_Dust", 0.25f);
    copies[1]->SetFloat("_Wear", 0.5f);
    Step();
    EXPECT_EQ(BatchesNow(), 1u);
}

// Values of a renderer's own are lost in a merged draw, so either kind of batch leaves a thing that has any out:
// values for all slots, for one slot past its first, or a block for a slot that was emptied again.
TEST_F(MovingBatches, NeitherBatchTakesInAThingWithValuesOfItsOwn) {
    const struct {
        const char* name;
        std::function<void(MeshRenderer&)> give;
    } cases[] = {
        {"values for all slots", [](MeshRenderer& thing) { thing.Properties().SetFloat("_Opacity", 0.5f); }},
        {"a value for its second slot",
         [](MeshRenderer& thing) { thing.SlotProperties(1).SetFloat("_Opacity", 0.5f); }},
        {"an emptied block",
         [](MeshRenderer& thing) {
             thing.SlotProperties(0).SetFloat("_Opacity", 0.5f);
             thing.SlotProperties(0).Remove("_Opacity");
         }},
    };
    for (const auto& c : cases) {
        for (const bool isStatic : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (isStatic ? ", static" : ", moving"));
            GameObject& holder = GameObject::Create("Holder");
            if (isStatic)
                holder.AddComponent<StaticBatch>();
            else
                holder.AddComponent<MovingBatch>();
            std::vector<MeshRenderer*> things;
            for (const char* name : {"Plain", "Own"}) {
                auto& thing = GameObject::Create(name, &holder).AddComponent<MeshRenderer>();
                thing.isStatic = isStatic;
                thing.SetSharedMesh(Mesh::Quad());
                thing.SetSharedMaterial(material);
                things.push_back(&thing);
            }
            c.give(*things[1]);
            Step();

            EXPECT_TRUE(things[0]->IsBatched()) << "the plain one is merged";
            EXPECT_FALSE(things[1]->IsBatched());
            holder.DestroyNow();
        }
    }
}

// What is placed below a batch later, a spawner's objects say, is drawn by itself, unless the batch takes it in.
TEST_F(MovingBatches, TakesInPartsPlacedBelowItLaterOnlyWhenAskedTo) {
    for (const bool takesIn : {false, true}) {
        SCOPED_TRACE(takesIn ? "taking in" : "not taking in");
        GameObject& sack = GameObject::Create("Sack");
        sack.AddComponent<MovingBatch>().takesInNewParts = takesIn;
        Step();
        EXPECT_FALSE(BatchOf(sack)) << "with nothing in it yet";

        std::vector<MeshRenderer*> apples = Juggler(sack, Mesh::Quad());
        Step(2);
        EXPECT_EQ(apples[0]->IsBatched(), takesIn);
        EXPECT_EQ(bool(BatchOf(sack)), takesIn);

        apples.push_back(&GameObject::Create("Third", &sack).AddComponent<MeshRenderer>());
        apples.back()->SetSharedMesh(Mesh::Quad());
        apples.back()->SetSharedMaterial(material);
        Step(2);
        EXPECT_EQ(apples.back()->IsBatched(), takesIn);
        if (takesIn)
            EXPECT_EQ(BatchOf(sack)->SharedMesh()->Data().positions.size(), 12u) << "one batch of all three";
        Step(3);
        if (takesIn)
            EXPECT_EQ(sack.ChildCount(), 4) << "the batches let go of have left, and no new one came";
    }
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
    const std::vector<MeshRenderer*> balls = Juggler(juggler, ball);
    Step();

    const MeshRenderer* batch = BatchOf(juggler);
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

// Beyond its distance, as the main camera sees it, the batch draws its parts' far stand-ins, which follow them;
// a camera that sees it near still draws the parts whole.
TEST_F(MovingBatches, DrawsItsPartsFarStandInsBeyondItsDistance) {
    const auto ball = LoadYaml<Model>("!Model {shapes: [{sphere: 1, segments: 24}]}");
    ASSERT_TRUE(ball->FarStandIn());
    GameObject& juggler = GameObject::Create("Juggler");
    juggler.AddComponent<MovingBatch>().farFrom = 20;
    const std::vector<MeshRenderer*> balls = Juggler(juggler, ball);
    auto& camera = GameObject::Create("Eye").AddComponent<Camera>();
    camera.Owner().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    auto& poster = GameObject::Create("Poster").AddComponent<Camera>();
    poster.SetEnabled(false);
    poster.GetTransform().SetPosition({0, 0, -4});
    Step();

    const auto batch = [&] { return BatchOf(juggler); };
    ASSERT_TRUE(batch());
    const Mesh* near = batch()->SharedMesh().get();
    EXPECT_EQ(batch()->MeshFor(camera), near);
    EXPECT_EQ(near->Indices().size(), 2 * ball->Indices().size());

    // Moved away, with one ball hidden and the other thrown up while the batch was drawn near.
    camera.GetTransform().SetPosition({0, 0, -30});
    balls[0]->Owner().SetActive(false);
    balls[1]->GetTransform().SetLocalPosition({0, 4, 0});
    Step();
    const Mesh* far = batch()->MeshFor(camera);
    ASSERT_NE(far, near);
    EXPECT_TRUE(juggler.GetComponent<MovingBatch>()->IsDrawnFar());
    EXPECT_EQ(far->Indices().size(), ball->FarStandIn()->Indices().size()) << "the hidden ball is left out";
    EXPECT_EQ(far->Data().normals.size(), far->Positions().size());
    EXPECT_NEAR(far->LocalBounds().Max().y, 4.5f, 1e-4f);
    EXPECT_EQ(far->ShadowStandIn(), near->ShadowStandIn()) << "the shadow stays as it was";
    EXPECT_EQ(batch()->MeshFor(poster), near);
    EXPECT_NEAR(near->LocalBounds().Max().y, 4.5f, 1e-4f);

    // A narrow lens shows it larger, so nearer; just within the distance it stays far, to spare a flicker.
    camera.fieldOfView = 10;
    Step();
    EXPECT_EQ(batch()->MeshFor(camera), near);
    camera.fieldOfView = 40;
    camera.GetTransform().SetPosition({0, 0, -19.5f});
    Step();
    EXPECT_EQ(batch()->MeshFor(camera), near);
    camera.GetTransform().SetPosition({0, 0, -20.5f});
    Step();
    EXPECT_EQ(batch()->MeshFor(camera), far);
    camera.GetTransform().SetPosition({0, 0, -19.5f});
    balls[0]->Owner().SetActive(true);
    Step();
    EXPECT_EQ(batch()->MeshFor(camera), far);
    EXPECT_EQ(far->Indices().size(), 2 * ball->FarStandIn()->Indices().size()) << "the ball is back";

    juggler.GetComponent<MovingBatch>()->farFrom = 0;
    Step();
    EXPECT_EQ(batch()->MeshFor(camera), near);
}

} // namespace
} // namespace Engine
