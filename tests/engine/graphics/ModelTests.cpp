#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/models/Model.h"
#include "engine/graphics/models/Surfaces.h"
#include "support/GraphicsTest.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

namespace Engine {
namespace {

using Models = GraphicsTest;

TEST_F(Models, CopiesMirrorsAndNestedModelsLandWhereTheyAreWritten) {
    // Registered first, because the model below finds it by name.
    Assets::AddYaml("Brick", "!Model {palette: {clay: FF0000}, shapes: [{box: 1, color: clay}]}");

    const auto model = LoadYaml<Model>(R"(!Model
      shapes:
        - {model: Brick, at: [2, 0, 0], repeat: [{count: 3, step: [0, 1, 0]}], mirror: true, palette: {clay: 00FF00}}
        - {model: Brick, material: materials/PlainTransparent})");

    // The copies stand at x 2 and y 0, 1 and 2, so they reach from 1.5 to 2.5 in x and up to 2.5
    // in y. The mirror adds the same at negative x, and the single brick at the origin lies
    // between.
    EXPECT_LT(glm::distance(model->LocalBounds().Min(), {-2.5f, -0.5f, -0.5f}), 1e-5f);
    EXPECT_LT(glm::distance(model->LocalBounds().Max(), {2.5f, 2.5f, 0.5f}), 1e-5f);
    EXPECT_EQ(model->Materials(), (std::vector{Material::Plain(), Material::PlainTransparent()}));
    // Three copies and their mirror images make six boxes of 12 triangles, so 216 indices.
    EXPECT_EQ(model->Indices(0).size(), 6 * 36u);
    // The first use replaces the palette's clay and the second keeps the brick's own.
    EXPECT_EQ(model->Data().colors[model->Indices(0)[0]], Color::green.Rgba());
    EXPECT_EQ(model->Data().colors[model->Indices(1)[0]], Color::red.Rgba());
}

// Where no samples smooth the edges, Lit widens what is thinner than a pixel, so a far string stays whole.
TEST_F(Models, AThinTubeCarriesItsRadiusThroughMergingAndBatching) {
    const auto model = LoadYaml<Model>(R"(!Model
      shapes:
        - {box: 1}
        - {tube: [[0, 0, 0], [4, 0, 0]], radii: [0.02, 0.01], scale: 2}
        - {tube: [[0, 1, 0], [4, 1, 0]], radii: [0.5]})");

    const MeshData& data = model->Data();
    ASSERT_EQ(data.extras[0].size(), data.positions.size());
    // The radius is kept in x of the first extra stream. The thin tube's 0.02 and 0.01 are doubled
    // by its scale, and the box and the thick tube hold 0, which stands for no widening.
    std::set<float> radii;
    for (const Vec4& extra : data.extras[0])
        radii.insert(extra.x);
    EXPECT_EQ(radii, (std::set<float>{0.0f, 0.02f, 0.04f}))
        << "the thin tube's ends at its scale, and no other";

    MeshData batch;
    // The ellipsoid goes in first so that vertices without a radius precede the tube's. They must
    // be filled up with zeros, or the radii would belong to the wrong vertices.
    batch.Append(Surfaces::Ellipsoid(Vec3(1), 8), {0, 24}, Mat4(1));
    batch.Append(data, data.AllIndices(), Mat4(1));
    ASSERT_EQ(batch.extras[0].size(), batch.positions.size());
    EXPECT_EQ(batch.extras[0].front(), Vec4(0));
    EXPECT_EQ(std::ranges::count(batch.extras[0], Vec4(0.04f, 0, 0, 0)),
              std::ranges::count(data.extras[0], Vec4(0.04f, 0, 0, 0)));
}

// The sun's map draws a coarser stand-in: fewer triangles, the same outline within the map's texels.
TEST_F(Models, AShadowStandInHasFewerTrianglesAndTheSameOutline) {
    const auto model = LoadYaml<Model>(R"(!Model
      shapes:
        - {sphere: 1, segments: 24}
        - {lathe: [[0, 0], [0.2, 0.1], [0.1, 0.6]], segments: 12, at: [1, 0, 0], material: materials/Foliage}
        - {box: [0.5, 0.5, 0.5], cell: 0.05, at: [0, 1, 0]})");
    const Ref<Mesh>& standIn = model->ShadowStandIn();
    ASSERT_TRUE(standIn);
    // Slots must match one for one, even where a slot gets simpler, since a slot is what a
    // material belongs to.
    EXPECT_EQ(standIn->SubMeshCount(), model->SubMeshCount());
    for (int slot = 0; slot < model->SubMeshCount(); ++slot)
        EXPECT_LE(standIn->Indices(slot).size() * 2, model->Indices(slot).size()) << slot;
    EXPECT_TRUE(standIn->Data().normals.empty() && standIn->Data().colors.empty())
        << "the map reads positions alone";
    // Within about a texel of the town's map, 2.8 cm.
    EXPECT_LT(glm::distance(standIn->LocalBounds().Min(), model->LocalBounds().Min()), 0.03f);
    EXPECT_LT(glm::distance(standIn->LocalBounds().Max(), model->LocalBounds().Max()), 0.03f);

    // Noise moves a wobbled surface's points, so fewer of them would cast another shadow; nor do boxes save any.
    for (const char* same : {"!Model {shapes: [{sphere: 1, segments: 24, wobble: 0.1}]}",
                             "!Model {shapes: [{box: 1}, {box: 1, bevel: 0.1, at: [2, 0, 0]}]}"}) {
        SCOPED_TRACE(same);
        EXPECT_FALSE(LoadYaml<Model>(same)->ShadowStandIn());
    }
}

// Far away a model is drawn from the shadow's segments, but lit as before: every stream, the cells kept.
TEST_F(Models, AFarStandInHasTheShadowsSegmentsAndWhatLightingReads) {
    const auto model = LoadYaml<Model>(R"(!Model
      occlusion: {strength: 0.6}
      shapes:
        - {sphere: 1, segments: 24, color: FF0000}
        - {tube: [[0, 0, 0], [0, 1, 0]], radii: [0.02], segments: 8, at: [2, 0, 0]}
        - {box: [0.5, 0.5, 0.5], cell: 0.1, at: [0, 1, 0], material: materials/Foliage})");
    const Ref<Mesh>& far = model->FarStandIn();
    ASSERT_TRUE(far);
    // Compares the addresses of the returned references, so a second call must give the stored one
    // and not an equal mesh.
    EXPECT_EQ(&model->FarStandIn(), &far) << "made once";
    EXPECT_EQ(far->SubMeshCount(), model->SubMeshCount());
    // At most three quarters of the indices, written without division.
    EXPECT_LE(far->Indices().size() * 4, model->Indices().size() * 3);
    const MeshData& data = far->Data();
    const std::size_t vertices = data.positions.size();
    EXPECT_EQ(data.normals.size(), vertices);
    EXPECT_EQ(data.colors.size(), vertices);
    EXPECT_EQ(data.uvs.size(), vertices);
    EXPECT_EQ(data.extras[0].size(), vertices) << "a thin tube keeps its radius";
    // Occlusion is stored per vertex, so a box without its cells would have nowhere to hold the
    // shading between its corners.
    EXPECT_EQ(far->Indices(1).size(), model->Indices(1).size()) << "the box keeps its cells";
    // Red is compared because the sphere has no green or blue to darken. Its full red and the
    // white of the other shapes are both 1, so a difference can come only from occlusion.
    EXPECT_LT(std::ranges::min(data.colors, {}, [](Vec4 color) { return color.r; }).r,
              std::ranges::max(data.colors, {}, [](Vec4 color) { return color.r; }).r)
        << "the occlusion is baked";
    EXPECT_EQ(far->ShadowStandIn(), model->ShadowStandIn());

    EXPECT_FALSE(LoadYaml<Model>("!Model {shapes: [{box: 1}]}")->FarStandIn()) << "it saves nothing";
}

// Far away, bevels are a pixel or two and what is marked so is too fine to show; the rest lands where it does near,
// jittered copies included, a shape marked so keeps its segments, and every slot stays, emptied or not.
TEST_F(Models, AFarStandInLeavesOutBevelsAndWhatIsMarkedSoAndMovesNothingElse) {
    const auto model = LoadYaml<Model>(R"(!Model
      shapes:
        - {box: [2, 2, 2], bevel: 0.1, segments: 3}
        - {box: 0.2, at: [0, 2, 0], far: None, jitter: {at: [0.5, 0.5, 0.5]}, repeat: [{count: 4, step: [1, 0, 0]}],
           material: materials/Foliage}
        - {box: 0.2, at: [0, 3, 0], jitter: {at: [0.5, 0.5, 0.5]}, repeat: [{count: 4, step: [1, 0, 0]}],
           material: materials/Detailed}
        - {sphere: 1, segments: 16, far: AsNear, at: [0, 5, 0], material: materials/Detailed})");
    const Ref<Mesh>& far = model->FarStandIn();
    ASSERT_TRUE(far);
    // The slots are the plain material, Foliage and Detailed, in the order of their first use.
    // Foliage keeps its number although the one shape in it is left out; otherwise Detailed would
    // move to slot 1.
    ASSERT_EQ(far->SubMeshCount(), 3);
    EXPECT_EQ(far->Indices(0).size(), 36u) << "a bare box";
    EXPECT_TRUE(far->Indices(1).empty()) << "left out";
    // Gathers the points in a set, so the order and sharing of vertices do not count, but the
    // coordinates must agree exactly.
    const auto positionsOf = [](const Mesh& mesh, int slot) {
        std::set<std::tuple<float, float, float>> points;
        for (const std::uint32_t index : mesh.Indices(slot)) {
            const Vec3 point = mesh.Data().positions[index];
            points.emplace(point.x, point.y, point.z);
        }
        return points;
    };
    // The jittered copies left out come before these. If they did not use up their random numbers
    // all the same, the later copies would get other offsets and jump when the model changes to
    // its far mesh.
    EXPECT_EQ(positionsOf(*far, 2), positionsOf(*model, 2))
        << "the copies after it keep their chances, and a shape kept as near all its segments";
    EXPECT_FALSE(far->Pieces(0).empty()) << "in pieces as the model is";
}

TEST_F(Models, PartsBecomeObjectsThatAVariantCanDressAndRecolour) {
    Assets::AddYaml("Doll", R"(!Model
      palette: {skin: FF0000}
      parts:
        - {name: Hips, at: [0, 1, 0]}
        - {name: Head, parent: Hips, at: [0, 0.5, 0], shapes: [{box: 1, color: skin}]})");

    // The variant names Head again without a parent or a place: it keeps those and the doll's box,
    // and its own box is added.
    const GameObject& doll = SpawnYaml(R"(
model: !Model
  extends: Doll
  palette: {skin: 00FF00}
  parts: [{name: Head, shapes: [{box: 1, at: [0, 1, 0]}]}])");

    const auto& head = doll.FindChild("Hips/Head")->RequireComponent<MeshRenderer>();
    // The head is at 1 + 0.5 = 1.5, so the doll's box spans 1 to 2 and the added one, a unit
    // higher, 2 to 3. Vertex 0 shows that the new palette recolours the inherited box too.
    EXPECT_NEAR(head.WorldBounds().Min().y, 1, 1e-5f);
    EXPECT_NEAR(head.WorldBounds().Max().y, 3, 1e-5f);
    EXPECT_EQ(head.SharedMesh()->Data().colors[0], Color::green.Rgba());
    EXPECT_EQ(head.SharedMaterial(), Material::Plain());
}

TEST_F(Models, ABrokenOneIsReportedAndBecomesACube) {
    const struct {
        const char* fields;
        const char* cause;
    } cases[] = {
        {"shapes: [{box: 1}, {at: 1}]", "shape 2: it needs one of"},
        {"shapes: [{box: 1, color: mauvish}]", "'mauvish'"},
        {"shapes: [{lathe: [[1, 0]]}]", "at least 2 points"},
        {"shapes: [{box: 100, cell: 0.01}]", "too many vertices"},
        {"shapes: [{model: Broken}]", "contains itself"},
        {"parts: [{name: Hand, parent: Arm}]", "before its parent"},
        {"shapes: [{box: 1}], blendShapes: [{name: Round, shapes: [{sphere: 1}]}]", "other vertices"},
    };

    for (int number = 0; const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // Each case has a key of its own, so none gets the model stored for another. The last part
        // is Broken in all of them, which lets one case refer to itself.
        const std::string key = fmt::format("case{}/Broken", ++number);
        // The doubled braces are literal ones around the fields.
        Assets::AddYaml(key, fmt::format("!Model {{{}}}", c.fields));

        // Loading still gives a usable mesh, the 36 indices of a cube, and one error that names
        // the cause.
        EXPECT_EQ(Assets::Load<Model>(key)->Indices().size(), 36u);
        EXPECT_EQ(log.Take(LogLevel::Error, c.cause), 1);
    }
}

TEST_F(Models, OcclusionDarkensAFootButNotAnOpenFace) {
    const auto model = LoadYaml<Model>(R"(!Model
      occlusion: {strength: 1, hasGround: true}
      shapes: [{box: [2, 4, 2], at: [0, 2, 0], turn: [0, 30, 0], cell: 0.5}])");

    const MeshData& data = model->Data();
    // The box stands on the ground and reaches from y 0 to 4. Its upper half must stay exactly
    // white and its foot must be darkened; the fade between them is left unchecked.
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        if (data.positions[i].y > 2)
            EXPECT_EQ(data.colors[i].g, 1);
        else if (data.positions[i].y < 0.01f)
            EXPECT_LT(data.colors[i].g, 0.7f);
    }
}

TEST_F(Models, BlendShapeWeightsArePercent) {
    const auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    auto& renderer =
        SpawnYaml("model: {shapes: [{box: 2}], blendShapes: [{name: Tall, shapes: [{box: [2, 6, 2]}]}]}")
            .RequireComponent<MeshRenderer>();

    renderer.SetBlendShapeWeight(0, 25);

    // The box is 1 high from its centre and the shape 3, so a quarter of the way is 1 + 0.25 * 2 =
    // 1.5. The shared mesh stays at 1, as other renderers may use it.
    EXPECT_NEAR(renderer.MeshFor(camera)->LocalBounds().extents.y, 1.5f, 1e-5f);
    EXPECT_NEAR(renderer.SharedMesh()->LocalBounds().extents.y, 1, 1e-5f);
}

// A view leaves out the pieces that it cannot see (Rendering tests it), so they must hold the model whole.
TEST_F(Models, PiecesHoldEveryTriangleInsideTheirBoxAndConeButABlendedSlotKeepsItsOrder) {
    const std::string yaml = R"(!Model
      shapes:
        - {box: [6, 3, 2], bevel: 0.1, cell: 0.5}
        - {sphere: 2, at: [0, 3, 0], color: 80C0FF}
        - {lathe: [[0.4, 0], [0.3, 1], [0, 1.2]], at: [4, 0, 0], repeat: [{count: 6, step: [0, 0, 1.5]}]}
        - {box: [1, 1, 1], at: [0, 6, 0], material: materials/PlainTransparent})";
    const auto model = LoadYaml<Model>(yaml);
    const MeshData& data = model->Data();
    ASSERT_EQ(model->SubMeshCount(), 2);

    using Triangle = std::array<std::array<float, 3>, 3>;
    // Turns a range of indices into corner positions, so triangles can be compared after vertices
    // are renumbered. The order of the corners is kept, so a triangle with its winding turned
    // would count as another.
    const auto trianglesOf = [](const MeshData& mesh, SubMesh range) {
        std::vector<Triangle> triangles;
        for (std::uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; i += 3) {
            Triangle triangle{};
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 point = mesh.positions[mesh.indices[i + corner]];
                triangle[corner] = {point.x, point.y, point.z};
            }
            triangles.push_back(triangle);
        }
        return triangles;
    };

    // Cut again from its triangles the other way round: the same triangles, and the uncut slot in its order.
    MeshData reversed = data;
    const SubMesh first = model->SubMeshAt(0);
    // Swaps whole triangles from both ends of the slot towards the middle. The three indices of a
    // triangle stay together, so its winding is unchanged.
    for (std::uint32_t i = first.firstIndex, j = first.firstIndex + first.indexCount - 3; i < j;
         i += 3, j -= 3)
        std::swap_ranges(reversed.indices.begin() + i, reversed.indices.begin() + i + 3,
                         reversed.indices.begin() + j);
    Mesh again(reversed);
    // The function chooses which slots may be cut; slot 1, the blended one, is refused.
    again.CutIntoPieces([](int slot) { return slot == 0; });
    auto expected = trianglesOf(data, first);
    auto actual = trianglesOf(again.Data(), first);
    // Cutting may reorder triangles, so both lists are sorted for the first slot. The second is
    // compared unsorted, as its order must not change.
    std::ranges::sort(expected);
    std::ranges::sort(actual);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(trianglesOf(again.Data(), again.SubMeshAt(1)), trianglesOf(reversed, model->SubMeshAt(1)));

    const std::span<const MeshPiece> pieces = model->Pieces(0);
    ASSERT_GT(pieces.size(), 4u);
    EXPECT_TRUE(model->Pieces(1).empty()) << "the blended box is drawn whole, in its own order";

    // Follows the pieces through the indices: each must begin where the one before it ended, and
    // the last must end with the slot. Nothing is then drawn twice or left out.
    std::uint32_t next = model->SubMeshAt(0).firstIndex;
    for (const MeshPiece& piece : pieces) {
        EXPECT_EQ(piece.range.firstIndex, next);
        EXPECT_LE(piece.range.indexCount, 256u * 3);
        next += piece.range.indexCount;
        for (const Triangle& triangle : trianglesOf(data, piece.range)) {
            const Vec3 a(triangle[0][0], triangle[0][1], triangle[0][2]);
            const Vec3 b(triangle[1][0], triangle[1][1], triangle[1][2]);
            const Vec3 c(triangle[2][0], triangle[2][1], triangle[2][2]);
            const Bounds around{piece.bounds.center, piece.bounds.extents + Vec3(1e-4f)};
            for (const Vec3& point : {a, b, c})
                EXPECT_TRUE(around.Contains(point));
            // The angle between a face and the piece's facing may be spread at most, so their dot
            // product is at least cos(spread). A zero facing means that the piece has no cone, and
            // a triangle without area has no direction to test.
            const Vec3 face = glm::cross(b - a, c - a);
            if (LengthSquared(piece.facing) > 0 && LengthSquared(face) > 0)
                EXPECT_GE(glm::dot(glm::normalize(face), piece.facing), std::cos(piece.spread) - 1e-4f);
        }
    }
    EXPECT_EQ(next, model->SubMeshAt(0).firstIndex + model->SubMeshAt(0).indexCount);
    EXPECT_TRUE(std::ranges::any_of(pieces, [](const MeshPiece& piece) {
        return LengthSquared(piece.facing) > 0 && piece.spread < 0.01f;
    })) << "a box's flat sides face one way";
}

TEST(Meshes, SameVerticesBecomeOneAndEveryCornerKeepsWhatItHad) {
    // Two quads that meet along an edge: the corners on it are the same in every stream but one, whose colour
    // differs. Vertex 8 is used by no triangle.
    MeshData data;
    data.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0},
                      {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {5, 5, 5}};
    data.normals.assign(9, -Axis::forward);
    data.colors.assign(9, Vec4(1));
    data.colors[5] = Vec4(1, 0, 0, 1);
    data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {0, 0}};
    data.AddQuad(0, 1, 2, 3);
    data.AddQuad(4, 5, 6, 7);
    // The unmerged copy tells what each corner held before the vertices were renumbered.
    const MeshData before = data;

    data.MergeSameVertices();
    EXPECT_EQ(data.positions.size(), 8u) << "vertex 4 is vertex 3; vertex 5 differs from 2 by its colour";
    EXPECT_EQ(data.positions.back(), Vec3(5)) << "the unused vertex stays, after the rest";
    ASSERT_EQ(data.indices.size(), before.indices.size());
    // Goes by corner, since vertex numbers may differ; what a corner refers to may not.
    for (std::size_t i = 0; i < data.indices.size(); ++i) {
        const std::uint32_t now = data.indices[i];
        const std::uint32_t was = before.indices[i];
        EXPECT_EQ(data.positions[now], before.positions[was]);
        EXPECT_EQ(data.normals[now], before.normals[was]);
        EXPECT_EQ(data.colors[now], before.colors[was]);
        EXPECT_EQ(data.uvs[now], before.uvs[was]);
    }

    MeshData shaped = before;
    // The offsets are all zero, but a mesh with a blend shape is left unmerged whatever they hold.
    shaped.blendShapes.push_back({"lift", std::vector<Vec3>(9), std::vector<Vec3>(9)});
    shaped.MergeSameVertices();
    EXPECT_EQ(shaped.positions.size(), 9u) << "a blend shape may move the two apart";
}

// The driver shades each vertex once for as long as it is among the last that it shaded; a piece split by place
// whose triangles came in no useful order would have it shade most corners again.
TEST(Meshes, APiecesTrianglesComeInAnOrderThatReusesTheirVertices) {
    // 32 by 32 squares make 2048 triangles on 33 by 33 vertices. With at most 256 triangles in a
    // piece, there are at least eight pieces.
    constexpr int side = 32;
    MeshData grid;
    for (int y = 0; y <= side; ++y) {
        for (int x = 0; x <= side; ++x)
            grid.positions.emplace_back(x, y, 0);
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Numbers the vertices row by row, 33 to a row, so (1, 1) is 34.
            const auto at = [](int px, int py) { return static_cast<std::uint32_t>(py * (side + 1) + px); };
            grid.AddQuad(at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y));
        }
    }
    Mesh mesh(grid);
    mesh.CutIntoPieces([](int) { return true; });
    ASSERT_GT(mesh.Pieces(0).size(), 4u);

    // Vertices shaded per triangle through a cache of the last 32, as a piece is drawn by itself.
    for (const MeshPiece& piece : mesh.Pieces(0)) {
        // Starts empty for each piece, so no piece gains from the one before. A vertex found again
        // keeps its place, so the oldest to enter is the first to leave.
        std::deque<std::uint32_t> recent;
        int shaded = 0;
        for (const std::uint32_t index :
             mesh.Indices().subspan(piece.range.firstIndex, piece.range.indexCount)) {
            if (std::ranges::find(recent, index) != recent.end())
                continue;
            ++shaded;
            recent.push_back(index);
            if (recent.size() > 32)
                recent.pop_front();
        }
        // No reuse at all would cost 3 vertices per triangle, and a large grid needs about 0.5 at
        // best. A piece of 256 triangles may shade at most 204.
        EXPECT_LT(shaded, 0.8 * piece.range.indexCount / 3)
            << "of " << piece.range.indexCount / 3 << " triangles";
    }
}

TEST_F(Models, AStaticBatchShowsTheSamePictureInFewerDraws) {
    SpawnYaml("{position: [0, 1, -8], components: [!Camera {}]}");
    // The second balustrade has a negative scale, which turns its triangles inside out unless the
    // batch reverses their winding.
    const std::string row = R"(
position: [1, 0, 0]
children:
  - {staticModel: models/kit/Balustrade, position: [0.5, 0, 1]}
  - {staticModel: models/kit/Balustrade, position: [2, 0, 1], scale: [-1, 2, 1]}
)";
    GameObject& plain = SpawnYaml(row);
    Step();
    // The picture and the draw count belong to the frame just drawn, so both are taken before the
    // objects go.
    const Bitmap expected = Graphics::Screenshot();
    const int plainDraws = Graphics::Statistics().drawCalls;
    // Destroyed at once, or the next frame would show both rows and count the draws of both.
    plain.DestroyNow();

    // The row ends with a line break, so the component becomes a further field of the parent
    // object and batches its children.
    SpawnYaml(row + "components: [!StaticBatch {}]");
    Step();

    EXPECT_LT(Graphics::Statistics().drawCalls, plainDraws);
    EXPECT_LE(LargestDifference(Graphics::Screenshot(), expected), 2);
}

} // namespace
} // namespace Engine
