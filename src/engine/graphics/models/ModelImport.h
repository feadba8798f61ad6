#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Mesh.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// One node of an imported model, in our axes, relative to its parent.
struct ImportedNode {
    std::string name;
    int parent = -1; ///< -1 at the top.
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
    int mesh = -1; ///< Into ImportedModel::meshes.
    int skin = -1; ///< Into ImportedModel::skins.
};

/// The bones that move a skinned mesh, each with the matrix that takes the mesh into the bone's space at rest.
struct ImportedSkin {
    std::vector<int> joints; ///< Nodes.
    std::vector<Mat4> inverseBinds;
};

/// The shader names that the importer gives a material that the file describes only as glTF: one unlit, and one
/// lit by metal and roughness.
inline constexpr const char* importedUnlitShader = "VRM/Unlit";
inline constexpr const char* importedStandardShader = "Standard";

struct ImportedMaterial {
    enum class Alpha { Opaque, Cutout, Blended };

    std::string name;
    Color color = Color::white; ///< Linear.
    int image = -1;             ///< Into ImportedModel::images; -1 for none.
    Alpha alpha = Alpha::Opaque;
    float alphaCutoff = 0.5f;
    bool isDoubleSided = false;

    /// What the file says its author's toon or standard shader made of the material, under that shader's own
    /// property names: "VRM/MToon" with "_ShadeColor", "_OutlineWidthMode" and so on, or "Standard". A 1.0
    /// file's toon extension is given the same names, so that either version reads alike. A plain
    /// glTF material is described under the names of importedStandardShader, or is importedUnlitShader.
    std::string shader;
    int renderQueue = -1; ///< -1 when the file gives none.
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors; ///< Colours among them are sRGB, as the shader's author saw them.
    std::map<std::string, int> textures; ///< Into ImportedModel::images.
    std::vector<std::string> keywords;   ///< Those switched on.
    std::map<std::string, std::string> tags;
};

/// A mesh with a sub-mesh for each part that the file draws with its own material.
struct ImportedMesh {
    std::string name;
    MeshData data;
    std::vector<int> materials; ///< One for each sub-mesh; -1 for the plain material.

    /// For a skinned mesh, as long as the positions: four joints of the skin, and their weights.
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<Vec4> weights;
};

/// A face or a mood that the model's author made of blend shapes.
struct ImportedExpression {
    struct Bind {
        int mesh = 0;     ///< Into ImportedModel::meshes.
        int shape = 0;    ///< Into that mesh's blend shapes.
        float weight = 1; ///< 0 to 1.
    };

    std::string name; ///< In lower camel case, as "happy" or "blinkLeft".
    std::vector<Bind> binds;
};

/// A humanoid model read from a binary glTF file with the VRM extension, either version.
///
/// The file is turned into our axes: left-handed, y up, facing +z, with textures from the bottom left.
struct ImportedModel {
    int vrmVersion = 0; ///< 0 for 0.x, 1 for 1.0.
    std::string title;
    std::string author;
    int thumbnail = -1; ///< Into images; -1 for none.

    std::vector<ImportedNode> nodes; ///< Parents come before their children.
    std::vector<ImportedMesh> meshes;
    std::vector<ImportedSkin> skins;
    std::vector<ImportedMaterial> materials;
    std::vector<Bitmap> images;
    std::vector<ImportedExpression> expressions;

    /// The node of each human bone that the file names, by the file's bone name ("hips", "leftUpperArm").
    std::map<std::string, int> humanBones;

    /// Values that were out of range or of the wrong kind, and were clamped or left out: one line each.
    std::vector<std::string> corrections;
};

/// Answers the model, or why it was refused.
struct ModelImport {
    std::unique_ptr<ImportedModel> model;
    std::string error;

    explicit operator bool() const { return model != nullptr; }
};

/// Larger files are refused unread.
inline constexpr std::size_t maxModelFileSize = std::size_t{256} << 20;

/// How much of a model to read.
enum class ImportDepth {
    Whole,
    Card, ///< The title, the author, the portrait and the skeleton's checks: no meshes and no other picture.
};

/// Reads a model from the whole of a file. Everything the model needs must be inside it: a file or address that
/// it names is never opened, and refuses it, as do damage, indices out of range and the lack of a humanoid skeleton.
ModelImport ImportModel(std::span<const std::uint8_t> file, ImportDepth depth = ImportDepth::Whole);

/// The human bones that every model has.
std::span<const char* const> RequiredHumanBones();

} // namespace Engine
