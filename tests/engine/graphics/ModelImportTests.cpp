/*
 * Builds small VRM files in memory, imports them and checks the model, the refusal or the picture
 * that results. FigurineVrm::Make gives an intact file of version 0 or 1; a test may edit its JSON
 * document or binary part, and Write turns it into the bytes that ImportModel reads. Both versions
 * must give the same model, bad material values are corrected and listed, and broken files are
 * refused with a reason. The last tests hand a model to AddImportedModel and look at the materials
 * and the pixels.
 */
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

// Multiplies the local matrices from the node up to its root, where the parent is negative, and
// takes the translation of the result. A child at y 0.5 under a parent at y 1 with scale 2 ends at
// 1 + 2 * 0.5 = 2. The walk ends only if the parents form no loop.
Vec3 WorldPosition(const ImportedModel& model, int node) {
    Mat4 world{1};
    for (; node >= 0; node = model.nodes[node].parent) {
        const ImportedNode& at = model.nodes[node];
        // Scale acts first, then rotation, then translation, and the parent goes on the left
        // because it acts last.
        world = glm::translate(Mat4{1}, at.position) * glm::mat4_cast(at.rotation) *
                glm::scale(Mat4{1}, at.scale) * world;
    }
    return Vec3(world[3]);
}

// The parameter is the VRM version, 0 or 1, so each test here runs once for either and expects the
// same result.
class ImportingEitherVersion : public testing::TestWithParam<int> {};

TEST_P(ImportingEitherVersion, GivesTheFigurineInOurAxesWithItsSkeletonFaceAndPortrait) {
    const int version = GetParam();
    const ModelImport imported = ImportModel(FigurineVrm::Make(version, "Plaster Friend").Write());
    ASSERT_TRUE(imported) << imported.error;
    const ImportedModel& model = *imported.model;

    EXPECT_EQ(model.vrmVersion, version);
    EXPECT_EQ(model.title, "Plaster Friend");
    EXPECT_EQ(model.author, "Studio Test");
    // The thumbnail is an index into images, negative if there is none, so it is asserted before
    // it is used.
    ASSERT_GE(model.thumbnail, 0);
    EXPECT_EQ(model.images[model.thumbnail].Size(), Vec2i(8, 8));

    // Every bone, each at the node of its own name, with parents before children.
    ASSERT_EQ(model.humanBones.size(), FigurineBones().size());
    for (const auto& [name, node] : model.humanBones)
        EXPECT_EQ(model.nodes[node].name, "Bone_" + name);
    // A root has parent -1, which is below index 0. With parents first, one pass through the nodes
    // can place them all.
    for (std::size_t node = 0; node < model.nodes.size(); ++node)
        EXPECT_LT(model.nodes[node].parent, static_cast<int>(node));

    // Facing +z, the left hand is at -x, whichever way the file faced.
    const Vec3 hips = WorldPosition(model, model.humanBones.at("hips"));
    const Vec3 leftHand = WorldPosition(model, model.humanBones.at("leftHand"));
    const Vec3 head = WorldPosition(model, model.humanBones.at("head"));
    EXPECT_NEAR(leftHand.x, -0.62f, 1e-5f);
    EXPECT_GT(head.y, hips.y);

    // One mesh with two submeshes; entry i of materials belongs to submesh i.
    ASSERT_EQ(model.meshes.size(), 1u);
    const ImportedMesh& body = model.meshes[0];
    const MeshData& data = body.data;
    EXPECT_EQ(data.subMeshes.size(), 2u);
    EXPECT_EQ(body.materials, (std::vector{0, 1}));
    EXPECT_EQ(data.normals.size(), data.positions.size());
    EXPECT_EQ(body.joints.size(), data.positions.size());
    // The file holds linear factors, while an imported material holds sRGB.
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
        // A vertex names its joint by position in the skin's list, not by node, and the same
        // number picks the bind matrix.
        const int joint = body.joints[vertex][0];
        EXPECT_EQ(body.weights[vertex], Vec4(1, 0, 0, 0));
        // The inverse bind matrix takes the vertex into its bone's space, where the bone is the
        // origin, so the length is the distance to the bone. Matrices that were not turned along
        // with the axes would give far larger ones.
        const Vec3 local = Vec3(skin.inverseBinds[joint] * Vec4(data.positions[vertex], 1));
        EXPECT_LT(glm::length(local), 0.2f) << vertex;
    }

    ASSERT_EQ(data.blendShapes.size(), 1u);
    EXPECT_EQ(data.blendShapes[0].name, "smile");
    EXPECT_EQ(data.blendShapes[0].positionOffsets.size(), data.positions.size());
    const auto happy = std::ranges::find(model.expressions, "happy", &ImportedExpression::name);
    ASSERT_NE(happy, model.expressions.end());
    ASSERT_EQ(happy->binds.size(), 1u);
    // A 0.x file counts this weight up to 100 and a 1.0 file up to 1; the model keeps the latter.
    EXPECT_FLOAT_EQ(happy->binds[0].weight, 1);
}

TEST_P(ImportingEitherVersion, ACardHoldsTheTitleAndPortraitAlone) {
    FigurineVrm vrm = FigurineVrm::Make(GetParam(), "Plaster Friend");
    // Card depth decodes the portrait and leaves the other images empty in their places, so
    // thumbnail is still a valid index.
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

TEST_P(ImportingEitherVersion, ToonMaterialsKeepTheirPropertiesUnderTheSameNames) {
    const ModelImport imported = ImportModel(FigurineVrm::Make(GetParam()).Write());
    ASSERT_TRUE(imported) << imported.error;
    const ImportedModel& model = *imported.model;
    const ImportedMaterial& clay = model.materials.at(0);
    const ImportedMaterial& face = model.materials.at(1);
    // Compares by distance over all four components, since the colours have been through a
    // conversion and are not exact.
    const auto near = [](const Vec4& a, const Vec4& b) { return glm::length(a - b) < 1e-3f; };
    // The expected colours below are written as the linear values of the file and converted here,
    // alpha unchanged.
    const auto srgb = [](Color linear) {
        const Color c = linear.Srgb();
        return Vec4{c.r, c.g, c.b, c.a};
    };

    EXPECT_EQ(clay.shader, "VRM/MToon");
    EXPECT_EQ(clay.renderQueue, 2000);
    EXPECT_FLOAT_EQ(clay.floats.at("_OutlineWidthMode"), 1);
    // A 1.0 file gives the width in metres, so 0.004 there has to become 0.4.
    EXPECT_NEAR(clay.floats.at("_OutlineWidth"), 0.4f, 1e-5f) << "centimetres in both";
    EXPECT_FLOAT_EQ(clay.floats.at("_ShadeShift"), 0.1f);
    EXPECT_FLOAT_EQ(clay.floats.at("_RimLightingMix"), 0.5f);
    EXPECT_FLOAT_EQ(clay.floats.at("_CullMode"), 2);
    EXPECT_PRED2(near, clay.vectors.at("_Color"), srgb({0.8f, 0.5f, 0.3f, 1}));
    EXPECT_PRED2(near, clay.vectors.at("_ShadeColor"), srgb({0.45f, 0.2f, 0.12f, 1}));
    EXPECT_PRED2(near, clay.vectors.at("_RimColor"), srgb({0.35f, 0.3f, 0.25f, 1}));
    EXPECT_TRUE(clay.keywords.empty());

    EXPECT_EQ(face.shader, "VRM/MToon");
    // Texture properties hold indices into the model's images, not the file's texture numbers.
    EXPECT_EQ(face.textures.at("_MainTex"), face.image);
    EXPECT_EQ(face.textures.at("_ShadeTexture"), face.image);
    EXPECT_FLOAT_EQ(face.floats.at("_OutlineWidthMode"), 0);
    EXPECT_PRED2(near, face.vectors.at("_RimColor"), (Vec4{0, 0, 0, 1}));
    // The message is evaluated only if the check fails, and then the list has a front.
    EXPECT_TRUE(model.corrections.empty()) << model.corrections.front();
}

INSTANTIATE_TEST_SUITE_P(Vrm, ImportingEitherVersion, testing::Values(0, 1));

TEST(ImportingMaterials, EachKindOfMaterialIsNamedForItsShaderAndBadValuesAreCorrected) {
    // 1.0: cut out, with an outline in screen widths and a mode that no version has.
    FigurineVrm vrm1 = FigurineVrm::Make(1);
    // A reference into the document, so the edits below are in the file that Write produces.
    json& clay1 = vrm1.document["materials"][0];
    clay1["alphaMode"] = "MASK";
    clay1["alphaCutoff"] = 0.3;
    clay1["extensions"]["VRMC_materials_mtoon"]["outlineWidthMode"] = "screenCoordinates";
    // The offset counts from 2450, the queue for cut-out materials, and may be 9 at most, so 40
    // gives 2459.
    clay1["extensions"]["VRMC_materials_mtoon"]["renderQueueOffsetNumber"] = 40;
    // Replaces the whole extensions object, so the toon extension is gone and the unlit one
    // decides the shader.
    vrm1.document["materials"][1]["extensions"] = {{"KHR_materials_unlit", json::object()}};
    ModelImport imported = ImportModel(vrm1.Write());
    ASSERT_TRUE(imported) << imported.error;
    const ImportedMaterial& cut = imported.model->materials[0];
    EXPECT_EQ(cut.keywords, std::vector<std::string>{"_ALPHATEST_ON"});
    EXPECT_FLOAT_EQ(cut.floats.at("_Cutoff"), 0.3f);
    EXPECT_FLOAT_EQ(cut.floats.at("_OutlineWidthMode"), 2);
    EXPECT_EQ(cut.renderQueue, 2450 + 9) << "the offset is kept within its range";
    EXPECT_EQ(cut.tags.at("RenderType"), "TransparentCutout");
    EXPECT_EQ(imported.model->materials[1].shader, importedUnlitShader);

    // 0.x: a plain glTF material, and values that no shader could hold.
    FigurineVrm vrm0 = FigurineVrm::Make(0);
    json& properties = vrm0.document["extensions"]["VRM"]["materialProperties"];
    properties[1]["shader"] = "VRM_USE_GLTFSHADER";
    // Four bad values, treated in two ways: a number out of range is clamped, while one of the
    // wrong type or length is left out. Each adds one correction.
    properties[0]["floatProperties"]["_OutlineWidth"] = 1e30;
    properties[0]["floatProperties"]["_ShadeShift"] = "dark";
    properties[0]["vectorProperties"]["_RimColor"] = {1, 2, 3, 4, 5, 6};
    properties[0]["renderQueue"] = -40;
    imported = ImportModel(vrm0.Write());
    ASSERT_TRUE(imported) << imported.error;
    const ImportedMaterial& clay0 = imported.model->materials[0];
    EXPECT_FLOAT_EQ(clay0.floats.at("_OutlineWidth"), 1e6f);
    EXPECT_FALSE(clay0.floats.contains("_ShadeShift"));
    EXPECT_FALSE(clay0.vectors.contains("_RimColor"));
    EXPECT_EQ(clay0.renderQueue, 0);
    const std::vector<std::string>& corrections = imported.model->corrections;
    ASSERT_EQ(corrections.size(), 4u);
    // The render queue comes first in the list although it was changed last here: the order is the
    // importer's own.
    EXPECT_EQ(corrections[0], "material \"Clay\"'s render queue -40 was clamped to 0");
    const ImportedMaterial& face0 = imported.model->materials[1];
    EXPECT_EQ(face0.shader, importedStandardShader);
    EXPECT_EQ(face0.textures.at("_MainTex"), face0.image);
    EXPECT_FLOAT_EQ(face0.floats.at("_Mode"), 0);
    // Smoothness is 1 - roughness, so a file that says nothing gets 0.
    EXPECT_FLOAT_EQ(face0.floats.at("_Glossiness"), 0) << "glTF's roughness defaults to 1";
}

// One way to break a file. The change is made to a fresh figurine of the given version, and reason
// is a part of the error expected, so the wording around it may vary.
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
             // Both hands go, to see that one message lists all the missing bones.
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
             // The view keeps its size, so a larger count reads beyond it.
             const int indices = vrm.document["meshes"][0]["primitives"][0]["indices"];
             vrm.document["accessors"][indices]["count"] = 600;
         },
         "runs past the end"},
        {"a vast count", 0,
         [](FigurineVrm& vrm) {
             // Without a view, glTF takes an accessor to be zeros, so no view limits the count.
             // Two thousand million positions of 12 bytes would need 24 GB, so the count must be
             // refused before memory is taken for it.
             const int positions = vrm.document["meshes"][0]["primitives"][0]["attributes"]["POSITION"];
             vrm.document["accessors"][positions].erase("bufferView");
             vrm.document["accessors"][positions]["count"] = 2000000000;
         },
         "more than the file holds"},
        {"a joint the skin lacks", 1,
         [](FigurineVrm& vrm) {
             // The vertices still name joints beyond these three. The bind matrices are optional
             // in glTF and are erased so that the joint numbers are what is wrong.
             auto& skin = vrm.document["skins"][0];
             skin["joints"] = json::array({0, 1, 2});
             skin.erase("inverseBindMatrices");
         },
         "names joint"},
        {"a loop of nodes", 1, [](FigurineVrm& vrm) { vrm.document["nodes"][4]["children"] = {0}; },
         "form a loop"},
        {"an expression of a missing shape", 1,
         [](FigurineVrm& vrm) {
             // The figurine has one blend shape, so 0 is the only valid index.
             vrm.document["extensions"]["VRMC_vrm"]["expressions"]["preset"]["happy"]["morphTargetBinds"][0]
                         ["index"] = 3;
         },
         "blend shape 3"},
        {"a buffer in another file", 1,
         [](FigurineVrm& vrm) {
             // The length stays right, so the name of the file is the only fault.
             vrm.document["buffers"] = {{{"uri", "body.bin"}, {"byteLength", vrm.binary.size()}}};
         },
         "names the file \"body.bin\" outside itself"},
        {"an image at an address", 0,
         [](FigurineVrm& vrm) {
             // An image has either a view or a URI, so the view is removed first.
             vrm.document["images"][0].erase("bufferView");
             vrm.document["images"][0]["uri"] = "https://example.com/face.png";
         },
         "names the address \"https://example.com/face.png\""},
        {"a damaged image", 1,
         [](FigurineVrm& vrm) {
             // Sizes and offsets stay valid and the first eight bytes of the image are kept; the
             // sixteen after them become zeros, so the damage lies within the picture's own data.
             const int view = vrm.document["images"][1]["bufferView"];
             const std::size_t offset = vrm.document["bufferViews"][view]["byteOffset"];
             std::fill_n(vrm.binary.begin() + static_cast<std::ptrdiff_t>(offset) + 8, 16, 0);
         },
         "image 1 is damaged"},
        {"a toon picture that 0.x lacks", 0,
         [](FigurineVrm& vrm) {
             vrm.document["extensions"]["VRM"]["materialProperties"][1]["textureProperties"]
                         ["_ShadeTexture"] = 9;
         },
         "_ShadeTexture names texture 9"},
        {"a toon picture that 1.0 lacks", 1,
         [](FigurineVrm& vrm) {
             vrm.document["materials"][0]["extensions"]["VRMC_materials_mtoon"]["rimMultiplyTexture"] = {
                 {"index", 9}};
         },
         "rimMultiplyTexture names texture 9"},
    };
    // Each case starts from an intact figurine, so one change cannot hide behind another.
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
    // The step grows with the length: 0, 1, 2, 3, 5, 7, 10, 14 and so on. Short cuts, which fall
    // into the headers, are tried densely and long ones sparsely. The full length is not among
    // them.
    for (std::size_t length = 0; length < file.size(); length += 1 + length / 3)
        EXPECT_FALSE(ImportModel(std::span{file}.first(length))) << length;

    // Never touched, so never paged in.
    const std::size_t huge = maxModelFileSize + 1;
    // Plain new leaves the bytes uninitialised, where std::make_unique would write zeros to all of
    // them. The importer must therefore refuse by size before it reads a byte.
    const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[huge]);
    const ModelImport imported = ImportModel({bytes.get(), huge});
    EXPECT_NE(imported.error.find("larger than the 256 MiB allowed"), std::string::npos) << imported.error;
}

class ShowingAnImport : public GraphicsTest {
protected:
    // The picture is 160 pixels wide, so its middle, used below, is at x 80.
    ShowingAnImport() : GraphicsTest({160, 160}) {}
};

TEST_F(ShowingAnImport, ItsMaterialsCarryWhatTheFileSaysOfItsShaders) {
    const ModelImport imported = ImportModel(FigurineVrm::Make(1).Write());
    ASSERT_TRUE(imported) << imported.error;
    const ImportedModel& model = *imported.model;
    GameObject& holder = SpawnYaml("{}");
    const ImportedObjects objects = AddImportedModel(holder, model, "Model");
    const auto& renderer = *holder.GetComponentsInChildren<SkinnedMeshRenderer>().at(0);
    const Ref<Material>& worn = renderer.SharedMaterial(0);
    EXPECT_EQ(worn->ShaderName(), "VRM/MToon");
    EXPECT_FLOAT_EQ(worn->GetFloat("_OutlineWidth"), 0.4f);
    // The file's 0.45 is linear and GetColor gives sRGB, so the expected value is converted.
    EXPECT_NEAR(worn->GetColor("_ShadeColor").r, LinearToSrgb(0.45f), 1e-5f);
    EXPECT_EQ(worn->Queue(), 2000);
    EXPECT_NE(renderer.SharedMaterial(1)->GetTexture("_ShadeTexture"), nullptr);
}

TEST_F(ShowingAnImport, TheFigurineStandsFacingTheCameraInItsOwnColours) {
    const ModelImport imported = ImportModel(FigurineVrm::Make(0).Write());
    ASSERT_TRUE(imported) << imported.error;
    // An imported model faces +z, and the camera stands at z -2.5 looking that way, so without the
    // half turn it would show its back.
    GameObject& holder = SpawnYaml("{rotation: [0, 180, 0]}");
    const ImportedObjects objects = AddImportedModel(holder, *imported.model, "Figure");
    const Camera& camera = SpawnYaml("{tag: MainCamera, position: [0, 0.9, -2.5], components: [!Camera {}]}")
                               .RequireComponent<Camera>();
    Step(2);
    const Bitmap shot = Graphics::Screenshot();
    KeepPicture("imported-figurine", shot);

    // Finds the bone, moves 0.1 towards the camera so that the point lies nearer the surface than
    // the bone inside, and reads the pixel there.
    auto at = [&](const char* bone) {
        const Vec3 world =
            objects.root->FindDescendant(std::string{"Bone_"} + bone)->GetTransform().Position();
        const Vec2i pixel = Vec2(camera.WorldToScreenPoint(world - Vec3(0, 0, 0.1f)));
        return shot.At(pixel.x, pixel.y);
    };
    const Color32 background = shot.At(2, 2);
    // Turned to face the camera, its left hand is on the right of the picture.
    const Vec3 leftHand = objects.root->FindDescendant("Bone_leftHand")->GetTransform().Position();
    // The left hand is at x -0.62 in the model, and the half turn takes it to positive x.
    EXPECT_GT(camera.WorldToScreenPoint(leftHand).x, 80);
    for (const char* bone : {"head", "hips", "leftHand", "rightFoot"})
        EXPECT_FALSE(IsNear(at(bone), background, 8)) << bone;
}

} // namespace
} // namespace Engine
