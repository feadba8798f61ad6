/*
 * Builds a small skinned humanoid as a glTF document with its binary data, then packs the two into
 * one binary glTF file. Make turns the bone table into nodes, puts a box for each bone into one of
 * two Parts, and adds materials, a skin and the VRM extension of the chosen version. Builder
 * copies vertices, pictures and matrices into the binary and answers the indices by which the JSON
 * refers to them. Bone, node and joint indices are the same numbers, so the bones must be the
 * first nodes, in table order.
 */
#include "support/FigurineVrm.h"

#include "engine/graphics/Bitmap.h"

#include <array>
#include <cstring>
#include <map>

namespace Engine {

namespace {

using nlohmann::json;

// glTF names component types by their GL enum values; each must match the element type of the
// vector that is written with it.
constexpr int floatType = 5126;
constexpr int unsignedShortType = 5123;
constexpr int unsignedIntType = 5125;

// Writes through references, so it must not outlive the document and the binary. It only appends,
// which keeps the indices it has already answered valid.
struct Builder {
    json& document;
    std::vector<std::uint8_t>& binary;

    /// Appends raw bytes as a buffer view, aligned to four bytes, and answers its index.
    int View(const void* data, std::size_t size) {
        // The padding goes in before the data and belongs to no view: after 70 bytes, two zeros
        // are added and the view starts at 72.
        while (binary.size() % 4 != 0)
            binary.push_back(0);
        const std::size_t offset = binary.size();
        binary.resize(offset + size);
        std::memcpy(binary.data() + offset, data, size);
        document["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}});
        return static_cast<int>(document["bufferViews"].size() - 1);
    }

    // The count is of elements, not floats: the 72 position floats of one box, taken in threes,
    // count 24. The division drops a remainder, so values must hold whole elements. glTF requires
    // min and max on POSITION accessors, hence withBounds for positions and morph offsets.
    int Accessor(const std::vector<float>& values, const char* type, int components,
                 bool withBounds = false) {
        json accessor{{"bufferView", View(values.data(), values.size() * sizeof(float))},
                      {"componentType", floatType},
                      {"count", values.size() / components},
                      {"type", type}};
        if (withBounds) {
            // The starting bounds lie far outside the figure, so the first value of a component
            // replaces both. The remainder picks the component: value 4 of a VEC3 list is the y of
            // the second vertex.
            std::vector<float> low(components, 1e9f), high(components, -1e9f);
            for (std::size_t i = 0; i < values.size(); ++i) {
                low[i % components] = std::min(low[i % components], values[i]);
                high[i % components] = std::max(high[i % components], values[i]);
            }
            accessor["min"] = low;
            accessor["max"] = high;
        }
        document["accessors"].push_back(accessor);
        return static_cast<int>(document["accessors"].size() - 1);
    }

    // Nothing ties T to componentType, so the caller must pair them: 16-bit values with
    // unsignedShortType, 32-bit ones with unsignedIntType.
    template<class T>
    int Integers(const std::vector<T>& values, int componentType, const char* type, int components) {
        document["accessors"].push_back({{"bufferView", View(values.data(), values.size() * sizeof(T))},
                                         {"componentType", componentType},
                                         {"count", values.size() / components},
                                         {"type", type}});
        return static_cast<int>(document["accessors"].size() - 1);
    }

    // Adds one texture for each image, so both lists grow together and the answered index serves
    // for either. Make relies on this: materials refer to textures, while the 1.0 thumbnail refers
    // to an image.
    int Image(const Bitmap& picture) {
        const std::vector<std::uint8_t> png = picture.EncodePng();
        document["images"].push_back(
            {{"bufferView", View(png.data(), png.size())}, {"mimeType", "image/png"}});
        document["textures"].push_back({{"source", document["images"].size() - 1}});
        return static_cast<int>(document["images"].size() - 1);
    }
};

// Vertex data in parallel arrays: for each vertex three floats of position, normal and smile
// offset, two of uv, and four joints with four weights. Box must extend all of them together, or
// the accessors of a primitive would disagree in their counts.
struct Part {
    std::vector<float> positions, normals, uvs, weights, smile;
    std::vector<std::uint16_t> joints;
    std::vector<std::uint32_t> indices;

    /// A box about `centre`, its triangles anticlockwise from outside in the file's right-handed axes.
    void Box(std::array<float, 3> centre, std::array<float, 3> half, int joint, bool smiles) {
        for (int axis = 0; axis < 3; ++axis)
            for (const float side : {-1.0f, 1.0f}) {
                // The other two axes follow in cyclic order, so u x v points along the positive
                // axis: for axis 0, y x z = x. The negative side needs them swapped, or its
                // triangles would face inwards.
                std::array<float, 3> normal{}, u{}, v{};
                normal[axis] = side;
                u[(axis + 1) % 3] = 1;
                v[(axis + 2) % 3] = 1;
                if (side < 0)
                    std::swap(u, v); // keeps u x v = normal
                // Taken before the corners are added, since the indices count from the first of
                // them. Faces share no vertices, which lets each have its own flat normal: a box
                // adds 24 vertices and 36 indices.
                const auto first = static_cast<std::uint32_t>(positions.size() / 3);
                for (const auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                    for (int k = 0; k < 3; ++k) {
                        positions.push_back(centre[k] + half[k] * (normal[k] + a * u[k] + b * v[k]));
                        normals.push_back(normal[k]);
                        // Morph targets store offsets, not positions. A smiling box lifts the
                        // corners with b = 1 by 0.02 in y, and the rest stay put.
                        smile.push_back(smiles && k == 1 && b > 0 ? 0.02f : 0.0f);
                    }
                    // In glTF v = 0 is the top row of the picture, so b is flipped: b = 1 gives v
                    // = 0 and b = -1 gives v = 1.
                    uvs.insert(uvs.end(), {(a + 1) / 2.0f, (1 - b) / 2.0f});
                    joints.insert(joints.end(), {static_cast<std::uint16_t>(joint), 0, 0, 0});
                    weights.insert(weights.end(), {1, 0, 0, 0});
                }
                indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
    }
};

/// A block at each joint, large enough to be seen as a figure and small enough that every vertex lies within a
/// fifth of a unit of its bone.
std::array<float, 3> HalfSize(std::string_view bone) {
    // Only the left limbs are listed. A right one is looked up under its left name, so "rightHand"
    // becomes "leftHand", and a bone without an entry gets a cube of half size 0.04.
    static const std::map<std::string_view, std::array<float, 3>> sizes{
        {"hips", {0.12f, 0.07f, 0.08f}},         {"spine", {0.11f, 0.07f, 0.075f}},
        {"chest", {0.13f, 0.08f, 0.085f}},       {"neck", {0.04f, 0.05f, 0.04f}},
        {"head", {0.11f, 0.11f, 0.1f}},          {"leftUpperArm", {0.07f, 0.045f, 0.045f}},
        {"leftLowerArm", {0.07f, 0.04f, 0.04f}}, {"leftHand", {0.045f, 0.04f, 0.03f}},
        {"leftUpperLeg", {0.06f, 0.08f, 0.06f}}, {"leftLowerLeg", {0.055f, 0.1f, 0.055f}},
        {"leftFoot", {0.05f, 0.035f, 0.08f}},
    };
    std::string side(bone);
    if (side.starts_with("right"))
        side = "left" + side.substr(5);
    const auto found = sizes.find(side);
    return found != sizes.end() ? found->second : std::array{0.04f, 0.04f, 0.04f};
}

} // namespace

// A parent must stand before its children, because Make adds up world positions in one pass. The
// hips come first and are the only root, which the scene's node 0 depends on.
const std::vector<FigurineBone>& FigurineBones() {
    static const std::vector<FigurineBone> bones{
        {"hips", -1, 0, 0.9f, 0},
        {"spine", 0, 0, 0.1f, 0},
        {"chest", 1, 0, 0.15f, 0},
        {"neck", 2, 0, 0.2f, 0},
        {"head", 3, 0, 0.08f, 0},
        {"leftUpperArm", 2, 0.16f, 0.16f, 0},
        {"leftLowerArm", 5, 0.24f, 0, 0},
        {"leftHand", 6, 0.22f, 0, 0},
        {"rightUpperArm", 2, -0.16f, 0.16f, 0},
        {"rightLowerArm", 8, -0.24f, 0, 0},
        {"rightHand", 9, -0.22f, 0, 0},
        {"leftUpperLeg", 0, 0.09f, -0.05f, 0},
        {"leftLowerLeg", 11, 0, -0.4f, 0},
        {"leftFoot", 12, 0, -0.4f, 0},
        {"rightUpperLeg", 0, -0.09f, -0.05f, 0},
        {"rightLowerLeg", 14, 0, -0.4f, 0},
        {"rightFoot", 15, 0, -0.4f, 0},
    };
    return bones;
}

// Any version other than 0 gives the 1.0 layout. The order of the steps fixes the indices that
// later steps use, some of them as plain numbers.
FigurineVrm FigurineVrm::Make(int version, const std::string& title) {
    FigurineVrm vrm;
    json& document = vrm.document;
    Builder builder{document, vrm.binary};
    document["asset"] = {{"version", "2.0"}, {"generator", "a test's own hands"}};
    // Version 0 faces -z: the same body, turned half round.
    const float turn = version == 0 ? -1.0f : 1.0f;
    const std::vector<FigurineBone>& bones = FigurineBones();

    std::vector<std::array<float, 3>> worlds;
    for (const FigurineBone& bone : bones) {
        // Half a turn about y negates x and z: the left hand, at x = 0.62 in version 1, is at
        // -0.62 in version 0. The nodes have no rotation or scale, so a world position is the
        // plain sum of the translations up to the root.
        std::array<float, 3> world{turn * bone.x, bone.y, turn * bone.z};
        if (bone.parent >= 0)
            for (int k = 0; k < 3; ++k)
                world[k] += worlds[bone.parent][k];
        worlds.push_back(world);
        document["nodes"].push_back({{"name", std::string{"Bone_"} + bone.name},
                                     {"translation", {turn * bone.x, bone.y, turn * bone.z}}});
    }
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        if (bones[bone].parent >= 0)
            document["nodes"][bones[bone].parent]["children"].push_back(bone);

    // The body is one skinned mesh of two parts: clay everywhere, and a painted face on the head.
    Part clay, face;
    // The bone's index is passed as the joint, which holds because the skin lists its joints in
    // the same order.
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        std::array<float, 3> centre = worlds[bone];
        const bool isHead = std::string{bones[bone].name} == "head";
        (isHead ? face : clay).Box(centre, HalfSize(bones[bone].name), static_cast<int>(bone), isHead);
    }
    // The clay becomes primitive 0 with material 0, the face primitive 1 with material 1. glTF
    // wants the same number of morph targets on every primitive of a mesh, so the clay has a smile
    // too, with offsets of zero.
    for (Part* part : {&clay, &face}) {
        const bool isFace = part == &face;
        json primitive{
            {"attributes",
             {{"POSITION", builder.Accessor(part->positions, "VEC3", 3, true)},
              {"NORMAL", builder.Accessor(part->normals, "VEC3", 3)},
              {"TEXCOORD_0", builder.Accessor(part->uvs, "VEC2", 2)},
              {"JOINTS_0", builder.Integers(part->joints, unsignedShortType, "VEC4", 4)},
              {"WEIGHTS_0", builder.Accessor(part->weights, "VEC4", 4)}}},
            {"indices", builder.Integers(part->indices, unsignedIntType, "SCALAR", 1)},
            {"material", isFace ? 1 : 0},
            {"targets", json::array({{{"POSITION", builder.Accessor(part->smile, "VEC3", 3, true)}}})}};
        document["meshes"][0]["primitives"].push_back(primitive);
    }
    document["meshes"][0]["name"] = "Body";
    document["meshes"][0]["extras"] = {{"targetNames", {"smile"}}};

    json materialProperties = json::array();
    Bitmap skin(4, 4, Color32{230, 190, 160, 255});
    skin.At(1, 2) = skin.At(2, 2) = Color32{40, 30, 30, 255};
    // The face must be added first and the portrait second: the version 0 meta names the portrait
    // by the plain number 1.
    const int faceImage = builder.Image(skin);
    const int portrait = builder.Image(Bitmap(8, 8, Color32{226, 96, 63, 255}));
    document["materials"] = {
        {{"name", "Clay"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.8, 0.5, 0.3, 1.0}}}}},
        {{"name", "Face"}, {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", faceImage}}}}}}};
    // Both parts are toon materials: the clay with an outline and a rim, the face flat and without either.
    // Version 0 repeats each material as its shader's properties, with colours in sRGB; 1.0 extends the
    // glTF material, with linear factors and widths in metres.
    const auto srgb = [](std::initializer_list<float> linear) {
        json colour = json::array();
        for (const float channel : linear)
            colour.push_back(colour.size() < 3 ? LinearToSrgb(channel) : channel);
        return colour;
    };
    if (version == 0) {
        // Version 0 matches these entries to the glTF materials by position, so they keep the
        // order Clay, Face. Its outline width is in centimetres: 0.4 here is the 0.004 metres of
        // the 1.0 branch.
        materialProperties = {
            {{"name", "Clay"},
             {"shader", "VRM/MToon"},
             {"renderQueue", 2000},
             {"floatProperties",
              {{"_Cutoff", 0.5},
               {"_ShadeShift", 0.1},
               {"_ShadeToony", 0.9},
               {"_CullMode", 2},
               {"_OutlineWidthMode", 1},
               {"_OutlineWidth", 0.4},
               {"_RimLightingMix", 0.5}}},
             {"vectorProperties",
              {{"_Color", srgb({0.8f, 0.5f, 0.3f, 1})},
               {"_ShadeColor", srgb({0.45f, 0.2f, 0.12f, 1})},
               {"_RimColor", srgb({0.35f, 0.3f, 0.25f, 1})},
               {"_OutlineColor", srgb({0.12f, 0.06f, 0.04f, 1})},
               {"_EmissionColor", {0, 0, 0, 1}},
               {"_MainTex", {0, 0, 1, 1}}}},
             {"textureProperties", json::object()},
             {"keywordMap", json::object()},
             {"tagMap", {{"RenderType", "Opaque"}}}},
            {{"name", "Face"},
             {"shader", "VRM/MToon"},
             {"renderQueue", 2000},
             {"floatProperties", {{"_ShadeShift", 0.0}, {"_CullMode", 2}, {"_OutlineWidthMode", 0}}},
             {"vectorProperties",
              {{"_Color", {1, 1, 1, 1}},
               {"_ShadeColor", srgb({0.7f, 0.5f, 0.45f, 1})},
               {"_RimColor", {0, 0, 0, 1}}}},
             {"textureProperties", {{"_MainTex", faceImage}, {"_ShadeTexture", faceImage}}},
             {"keywordMap", json::object()},
             {"tagMap", {{"RenderType", "Opaque"}}}}};
    } else {
        document["materials"][0]["extensions"]["VRMC_materials_mtoon"] = {
            {"specVersion", "1.0"},
            {"shadeColorFactor", {0.45, 0.2, 0.12}},
            {"shadingShiftFactor", 0.1},
            {"shadingToonyFactor", 0.9},
            {"parametricRimColorFactor", {0.35, 0.3, 0.25}},
            {"rimLightingMixFactor", 0.5},
            {"outlineWidthMode", "worldCoordinates"},
            {"outlineWidthFactor", 0.004},
            {"outlineColorFactor", {0.12, 0.06, 0.04}}};
        // The outline and rim are left out, and the extension's defaults are no outline and a
        // black rim.
        document["materials"][1]["extensions"]["VRMC_materials_mtoon"] = {
            {"specVersion", "1.0"},
            {"shadeColorFactor", {0.7, 0.5, 0.45}},
            {"shadeMultiplyTexture", {{"index", faceImage}}}};
    }

    std::vector<float> inverseBinds;
    json joints = json::array();
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        const auto& world = worlds[bone];
        // glTF matrices are stored by columns, so the translation fills the last four floats. It
        // takes the joint's world position to the origin: the head, at y = 1.43, gets -1.43.
        const std::array<float, 16> matrix{1, 0, 0, 0, 0,         1,         0,         0,
                                           0, 0, 1, 0, -world[0], -world[1], -world[2], 1};
        inverseBinds.insert(inverseBinds.end(), matrix.begin(), matrix.end());
        joints.push_back(bone);
    }
    document["skins"] = {
        {{"joints", joints}, {"inverseBindMatrices", builder.Accessor(inverseBinds, "MAT4", 16)}}};
    // Read before the push, so it is the index that the mesh node is about to get: 17, after the
    // 17 bones. The node stands beside the hips in the scene, as glTF ignores the transform of a
    // skinned mesh's own node.
    const int body = static_cast<int>(document["nodes"].size());
    document["nodes"].push_back({{"name", "Body"}, {"mesh", 0}, {"skin", 0}});
    document["scenes"] = {{{"nodes", {0, body}}}};
    document["scene"] = 0;

    // Version 0 lists the human bones as an array of name and node pairs; 1.0 keys an object by
    // the bone's name.
    json humanBones = version == 0 ? json::array() : json::object();
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        if (version == 0)
            humanBones.push_back({{"bone", bones[bone].name}, {"node", bone}});
        else
            humanBones[bones[bone].name] = {{"node", bone}};
    }
    if (version == 0) {
        document["extensionsUsed"] = {"VRM"};
        // Version 0 binds a blend shape to a mesh, with weights up to 100; 1.0 binds it to a node,
        // with weights up to 1. Hence mesh 0 and 100 here, body and 1.0 below. Wink moves nothing
        // in either.
        document["extensions"]["VRM"] = {
            {"specVersion", "0.0"},
            {"materialProperties", materialProperties},
            {"meta", {{"title", title}, {"author", "Studio Test"}, {"texture", 1}}},
            {"humanoid", {{"humanBones", humanBones}}},
            {"blendShapeMaster",
             {{"blendShapeGroups",
               {{{"name", "Joy"},
                 {"presetName", "joy"},
                 {"binds", {{{"mesh", 0}, {"index", 0}, {"weight", 100}}}}},
                {{"name", "Wink"}, {"presetName", "unknown"}, {"binds", json::array()}}}}}}};
    } else {
        document["extensionsUsed"] = {"VRMC_vrm", "VRMC_materials_mtoon"};
        document["extensions"]["VRMC_vrm"] = {
            {"specVersion", "1.0"},
            {"meta", {{"name", title}, {"authors", {"Studio Test"}}, {"thumbnailImage", portrait}}},
            {"humanoid", {{"humanBones", humanBones}}},
            {"expressions",
             {{"preset",
               {{"happy", {{"morphTargetBinds", {{{"node", body}, {"index", 0}, {"weight", 1.0}}}}}}}},
              {"custom", {{"Wink", json::object()}}}}}};
    }
    return vrm;
}

// Works on copies, so a figurine can be changed and written again. Text that is not valid UTF-8,
// in the title for instance, makes dump throw.
std::vector<std::uint8_t> FigurineVrm::Write() const {
    json withBuffer = document;
    std::vector<std::uint8_t> bin = binary;
    while (bin.size() % 4 != 0)
        bin.push_back(0);
    // A test may bring its own buffers entry, which is then kept. The length is that of the
    // unpadded data, as the format lets the chunk be up to three bytes longer.
    if (!withBuffer.contains("buffers"))
        withBuffer["buffers"] = {{{"byteLength", binary.size()}}};
    std::string text = withBuffer.dump();
    while (text.size() % 4 != 0)
        text.push_back(' ');

    std::vector<std::uint8_t> file;
    // Writes the low byte first, as the format demands on any machine: 2 becomes 2, 0, 0, 0.
    auto word = [&](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            file.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    // A header of 12 bytes and 8 before each chunk. The sizes include the padding, so it must be
    // in place by now: 1000 bytes of JSON and 2000 of binary make 3028.
    const auto total = static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin.size());
    word(0x46546C67); // "glTF"
    word(2);
    word(total);
    word(static_cast<std::uint32_t>(text.size()));
    word(0x4E4F534A); // "JSON"
    file.insert(file.end(), text.begin(), text.end());
    word(static_cast<std::uint32_t>(bin.size()));
    word(0x004E4942); // "BIN\0"
    file.insert(file.end(), bin.begin(), bin.end());
    return file;
}

} // namespace Engine
