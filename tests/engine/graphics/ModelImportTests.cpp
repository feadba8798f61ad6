#include "engine/graphics/Camera.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/models/ImportedObjects.h"
#include "engine/graphics/models/ModelImport.h"
#include "support/FigurineVrm.h"
#include "support/GraphicsTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace Engine {
namespace {

using nlohmann::json;

Vec3 WorldPosition(const ImportedModel& model, int node) {
    Mat4 world{1};
    for (; node >= 0; node = model.nodes[node].parent) {
        const ImportedNode& at = model.nodes[node];
        world = glm::translate(Mat4{1}, at.position) * glm::mat4_cast(at.rotation) *
                glm::scale(Mat4{1}, at.scale) * world;
    }
    return Vec3(world[3]);
}

class ImportingEitherVersion : public testing::TestWithParam<int> {};

TEST_P(ImportingEitherVersion, GivesTheFigurineInOurAxesWithItsSkeletonFaceAndPortrait) {
    const int version = GetParam();
    const ModelImport imported = ImportModel(FigurineVrm::Make(version, "Plaster Friend").Write());
    ASSERT_TRUE(imported) << imported.error;
    const ImportedModel& model = *imported.model;

    EXPECT_EQ(model.vrmVersion, version);
    EXPECT_EQ(model.title, "Plaster Friend");
    EXPECT_EQ(model.author, "Studio Test");
    ASSERT_GE(model.thumbnail, 0);
    EXPECT_EQ(model.images[model.thumbnail].Size(), Vec2i(8, 8));

    // Every bone, each at the node of its own name, with parents before children.
    ASSERT_EQ(model.humanBones.size(), FigurineBones().size());
    for (const auto& [name, node] : model.humanBones)
        EXPECT_EQ(model.nodes[node].name, "Bone_" + name);
    for (std::size_t node = 0; node < model.nodes.size(); ++node)
        EXPECT_LT(model.nodes[node].parent, static_cast<int>(node));

    // Facing +z, the left hand is at -x, whichever way the file faced.
    const Vec3 hips = WorldPosition(model, model.humanBones.at("hips"));
    const Vec3 leftHand = WorldPosition(model, model.humanBones.at("leftHand"));
    const Vec3 head = WorldPosition(model, model.humanBones.at("head"));
    EXPECT_NEAR(leftHand.x, -0.62f, 1e-5f);
    EXPECT_GT(head.y, hips.y);

    ASSERT_EQ(model.meshes.size(), 1u);
    const ImportedMesh& body = model.meshes[0];
    const MeshData& data = body.data;
    EXPECT_EQ(data.subMeshes.size(), 2u);
    EXPECT_EQ(body.materials, (std::vector{0, 1}));
    EXPECT_EQ(data.normals.size(), data.positions.size());
    EXPECT_EQ(body.joints.size(), data.positions.size());
    EXPECT_EQ(model.materials[0].color, (Color{0.8f, 0.5f, 0.3f}.Srgb()));
    ASSERT_GE(model.materials[1].image, 0);
    EXPECT_EQ(model.images[model.materials[1].image].Size(), Vec2i(4, 4));

    // Our triangles are clockwise from the front, so each turns its winding towards its normal.
    for (std::size_t corner = 0; corner < data.indices.size(); corner += 3) {
        const Vec3 a = data.positions[data.indices[corner]];
        const Vec3 b = data.positions[data.indices[corner + 1]];
        const Vec3 c = data.positions[data.indices[corner + 2]];
        ASSERT_GT(glm::dot(glm::cross(b - a, c - a), data.normals[data.indices[corner]]), 0) << corner;
    }

    // Each vertex follows one bone, and the bind matrices take it near that bone.
    const ImportedSkin& skin = model.skins.at(0);
    ASSERT_EQ(skin.joints.size(), FigurineBones().size());
    for (std::size_t vertex = 0; vertex < data.positions.size(); vertex += 7) {
        const int joint = body.joints[vertex][0];
        EXPECT_EQ(body.weights[vertex], Vec4(1, 0, 0, 0));
        const Vec3 local = Vec3(skin.inverseBinds[joint] * Vec4(data.positions[vertex], 1));
        EXPECT_LT(glm::length(local), 0.2f) << vertex;
    }

    ASSERT_EQ(data.blendShapes.size(), 1u);
    EXPECT_EQ(data.blendShapes[0].name, "smile");
    EXPECT_EQ(data.blendShapes[0].positionOffsets.size(), data.positions.size());
    const auto happy = std::ranges::find(model.expressions, "happy", &ImportedExpression::name);
    ASSERT_NE(happy, model.expressions.end());
    ASSERT_EQ(happy->binds.size(), 1u);
    EXPECT_FLOAT_EQ(happy->binds[0].weight, 1);
}

TEST_P(ImportingEitherVersion, ACardHoldsTheTitleAndPortraitAlone) {
    FigurineVrm vrm = FigurineVrm::Make(GetParam(), "Plaster Friend");
    const ModelImport card = ImportModel(vrm.Write(), ImportDepth::Card);
    ASSERT_TRUE(card) << card.error;
    EXPECT_EQ(card.model->title, "Plaster Friend");
    ASSERT_GE(card.model->thumbnail, 0);
    EXPECT_EQ(card.model->images[card.model->thumbnail].Size(), Vec2i(8, 8));
    EXPECT_TRUE(card.model->meshes.empty());
    EXPECT_TRUE(card.model->images[0].IsEmpty()) << "the face is not decoded";

    // The skeleton is still checked.
    vrm.document["nodes"][4]["children"] = {0};
    EXPECT_FALSE(ImportModel(vrm.Write(), ImportDepth::Card));
}

INSTANTIATE_TEST_SUITE_P(Vrm, ImportingEitherVersion, testing::Values(0, 1));

struct Damage {
    const char* what;
    int version;
    std::function<void(FigurineVrm&)> change;
    const char* reason;
};

TEST(ImportingDamage, RefusesAModelThatIsBrokenOrReachesOutsideItselfAndSaysWhy) {
    const std::vector<Damage> cases{
        {"no humanoid", 1, [](FigurineVrm& vrm) { vrm.document.erase("extensions"); },
         "no humanoid skeleton"},
        {"no hips in 0.x", 0,
         [](FigurineVrm& vrm) { vrm.document["extensions"]["VRM"]["humanoid"]["humanBones"].erase(0); },
         "lacks hips"},
        {"no hands in 1.0", 1,
         [](FigurineVrm& vrm) {
             auto& bones = vrm.document["extensions"]["VRMC_vrm"]["humanoid"]["humanBones"];
             bones.erase("leftHand");
             bones.erase("rightHand");
         },
         "lacks leftHand, rightHand"},
        {"a bone on a missing node", 1,
         [](FigurineVrm& vrm) {
             vrm.document["extensions"]["VRMC_vrm"]["humanoid"]["humanBones"]["head"]["node"] = 99;
         },
         "names node 99"},
        {"two bones on one node", 1,
         [](FigurineVrm& vrm) {
             vrm.document["extensions"]["VRMC_vrm"]["humanoid"]["humanBones"]["neck"]["node"] = 4;
         },
         "shares its node"},
        {"a missing material", 1,
         [](FigurineVrm& vrm) { vrm.document["meshes"][0]["primitives"][0]["material"] = 7; },
         "names material 7"},
        {"indices past the view", 1,
         [](FigurineVrm& vrm) {
             const int indices = vrm.document["meshes"][0]["primitives"][0]["indices"];
             vrm.document["accessors"][indices]["count"] = 600;
         },
         "runs past the end"},
        {"a vast count", 0,
         [](FigurineVrm& vrm) {
             const int positions = vrm.document["meshes"][0]["primitives"][0]["attributes"]["POSITION"];
             vrm.document["accessors"][positions].erase("bufferView");
             vrm.document["accessors"][positions]["count"] = 2000000000;
         },
         "more than the file holds"},
        {"a joint the skin lacks", 1,
         [](FigurineVrm& vrm) {
             auto& skin = vrm.document["skins"][0];
             skin["joints"] = json::array({0, 1, 2});
             skin.erase("inverseBindMatrices");
         },
         "names joint"},
        {"a loop of nodes", 1, [](FigurineVrm& vrm) { vrm.document["nodes"][4]["children"] = {0}; },
         "form a loop"},
        {"an expression of a missing shape", 1,
         [](FigurineVrm& vrm) {
             vrm.document["extensions"]["VRMC_vrm"]["expressions"]["preset"]["happy"]["morphTargetBinds"][0]
                         ["index"] = 3;
         },
         "blend shape 3"},
        {"a buffer in another file", 1,
         [](FigurineVrm& vrm) {
             vrm.document["buffers"] = {{{"uri", "body.bin"}, {"byteLength", vrm.binary.size()}}};
         },
         "names the file \"body.bin\" outside itself"},
        {"an image at an address", 0,
         [](FigurineVrm& vrm) {
             vrm.document["images"][0].erase("bufferView");
             vrm.document["images"][0]["uri"] = "https://example.com/face.png";
         },
         "names the address \"https://example.com/face.png\""},
        {"a damaged image", 1,
         [](FigurineVrm& vrm) {
             const int view = vrm.document["images"][1]["bufferView"];
             const std::size_t offset = vrm.document["bufferViews"][view]["byteOffset"];
             std::fill_n(vrm.binary.begin() + static_cast<std::ptrdiff_t>(offset) + 8, 16, 0);
         },
         "image 1 is damaged"},
    };
    for (const Damage& damage : cases) {
        FigurineVrm vrm = FigurineVrm::Make(damage.version);
        damage.change(vrm);
        const ModelImport imported = ImportModel(vrm.Write());
        EXPECT_FALSE(imported) << damage.what;
        EXPECT_NE(imported.error.find(damage.reason), std::string::npos)
            << damage.what << ": " << imported.error;
        EXPECT_TRUE(imported.error.starts_with("The model was refused: ")) << imported.error;
    }
}

TEST(ImportingDamage, RefusesFilesCutShortAtAnyLengthAndHugeOnesUnread) {
    const std::vector<std::uint8_t> file = FigurineVrm::Make(1).Write();
    for (std::size_t length = 0; length < file.size(); length += 1 + length / 3)
        EXPECT_FALSE(ImportModel(std::span{file}.first(length))) << length;

    // Never touched, so never paged in.
    const std::size_t huge = maxModelFileSize + 1;
    const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[huge]);
    const ModelImport imported = ImportModel({bytes.get(), huge});
    EXPECT_NE(imported.error.find("larger than the 256 MiB allowed"), std::string::npos) << imported.error;
}

class ShowingAnImport : public GraphicsTest {
protected:
    ShowingAnImport() : GraphicsTest({160, 160}) {}
};

TEST_F(ShowingAnImport, TheFigurineStandsFacingTheCameraInItsOwnColours) {
    const ModelImport imported = ImportModel(FigurineVrm::Make(0).Write());
    ASSERT_TRUE(imported) << imported.error;
    GameObject& holder = SpawnYaml("{rotation: [0, 180, 0]}");
    const ImportedObjects objects = AddImportedModel(holder, *imported.model, "Figure");
    const Camera& camera = SpawnYaml("{tag: MainCamera, position: [0, 0.9, -2.5], components: [!Camera {}]}")
                               .RequireComponent<Camera>();
    Step(2);
    const Bitmap shot = Graphics::Screenshot();
    KeepPicture("imported-figurine", shot);

    auto at = [&](const char* bone) {
        const Vec3 world =
            objects.root->FindDescendant(std::string{"Bone_"} + bone)->GetTransform().Position();
        const Vec2i pixel = Vec2(camera.WorldToScreenPoint(world - Vec3(0, 0, 0.1f)));
        return shot.At(pixel.x, pixel.y);
    };
    const Color32 background = shot.At(2, 2);
    // Turned to face the camera, its left hand is on the right of the picture.
    const Vec3 leftHand = objects.root->FindDescendant("Bone_leftHand")->GetTransform().Position();
    EXPECT_GT(camera.WorldToScreenPoint(leftHand).x, 80);
    for (const char* bone : {"head", "hips", "leftHand", "rightFoot"})
        EXPECT_FALSE(IsNear(at(bone), background, 8)) << bone;
}

} // namespace
} // namespace Engine
