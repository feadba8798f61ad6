/*
 * Builds a model's mesh, blend shapes and part meshes from its lists of shapes. Build first merges
 * in the model that this one extends, then makes the main mesh, then the blend shapes, which are
 * offsets from that mesh's vertices, and then one mesh for each part. A std::invalid_argument from
 * these steps ends in a cube instead. FarStandIn merges the same shapes again, more coarsely, when
 * it is first asked for.
 */
#include "engine/graphics/models/Model.h"

#include "engine/base/Log.h"
#include "engine/graphics/models/ShapeMerger.h"
#include "engine/scene/data/TypeBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

bool IsBlended(const Ref<Material>& material) {
    return material && material->IsTransparent();
}

} // namespace

// The mesh is not among the fields, since BuildParts makes it.
void ModelPart::Describe(TypeBuilder<ModelPart>& type) {
    type.Field("name", &ModelPart::name);
    type.Field("parent", &ModelPart::parent);
    type.Field("at", &ModelPart::at);
    type.Field("turn", &ModelPart::turn);
    type.Field("shapes", &ModelPart::shapes);
}

void Model::Variant::Describe(TypeBuilder<Variant>& type) {
    type.Field("name", &Variant::name);
    type.Field("shapes", &Variant::shapes);
}

void Model::Describe(TypeBuilder<Model>& type) {
    type.Field("extends", &Model::extends);
    type.Field("palette", &Model::palette);
    type.Field("material", &Model::material);
    type.Field("occlusion", &Model::occlusion);
    type.Field("shapes", &Model::shapes);
    type.Field("parts", &Model::parts);
    type.Field("blendShapes", &Model::blendShapes);
}

void Model::Build() {
    // A model that names itself as its base is built without one, as inheriting would double its
    // shapes.
    if (extends && extends.get() != this)
        Inherit(*extends);

    try {
        BuildMesh(shapes);
        BuildBlendShapes();
        BuildParts();
    } catch (const std::invalid_argument& error) {
        Log::Error("Model '{}' cannot be built: {}", Name(), error.what());

        Shape cube;
        cube.box = Vec3(1);
        cube.color = "#FF00FF";
        // Parts may be half built when a later one fails, so all are dropped. BuildMesh replaces
        // the mesh data whole, including blend shapes added before the failure.
        parts.clear();
        BuildMesh({cube});
    }
}

void Model::Inherit(const Model& base) {
    // Inserting leaves names that are already present, so this model's own colours win over the
    // base's.
    palette.insert(base.palette.begin(), base.palette.end());
    shapes.insert(shapes.begin(), base.shapes.begin(), base.shapes.end());
    if (!material)
        material = base.material;
    if (occlusion.strength <= 0)
        occlusion = base.occlusion;

    // The base's parts come first and new ones are added behind them, which lets a new part name
    // an inherited one as its parent. A part of the same name gives its shapes alone; the pivot
    // and turn stay the base's.
    for (const ModelPart& own : std::exchange(parts, base.parts)) {
        const auto inherited = std::ranges::find(parts, own.name, &ModelPart::name);
        if (inherited == parts.end())
            parts.push_back(own);
        else
            inherited->shapes.insert(inherited->shapes.end(), own.shapes.begin(), own.shapes.end());
    }
}

void Model::BuildMesh(const std::vector<Shape>& from) {
    MergedShapes merged = MergeShapes(from, palette, material);
    BakeOcclusion(merged.mesh, occlusion);

    // Its shadow from fewer triangles, and fewer vertices: with its normals gone, the corners of flat faces are one.
    const std::shared_ptr<Mesh> standIn =
        MakeShadowStandIn(merged.mesh, MergeShapes(from, palette, material, ShapeDetail::Coarse).mesh);
    if (standIn)
        standIn->Edit().MergeSameVertices();
    SetShadowStandIn(standIn);

    merged.mesh.Fit();
    Edit() = std::move(merged.mesh);
    materials = std::move(merged.materials);

    // Blend shapes keep the vertices in the order of the shapes, and a blended slot its triangles.
    if (blendShapes.empty())
        CutIntoPieces(
            [this](int slot) { return slot >= std::ssize(materials) || !IsBlended(materials[slot]); });
}

const Ref<Mesh>& Model::FarStandIn() const {
    // The flag is set before the attempt, so a failure is not tried again at each call and null is
    // returned from then on.
    if (!std::exchange(hasTriedFarStandIn, true)) {
        try {
            MeshData coarse = MergeShapes(shapes, palette, material, ShapeDetail::Far).mesh;
            BakeOcclusion(coarse, occlusion);
            const std::shared_ptr<Mesh> standIn = MakeFarStandIn(Data(), std::move(coarse));
            if (standIn) {
                standIn->SetShadowStandIn(ShadowStandIn());
                // In pieces as the model is, so that a far house still sends only what of it shows.
                standIn->CutIntoPieces([this](int slot) { return !Pieces(slot).empty(); });
            }
            farStandIn = standIn;
        } catch (const std::invalid_argument&) {
            // Said when the model was built, which drew a cube in its place.
        }
    }
    return farStandIn;
}

// Must follow BuildMesh, since each offset is the variant's vertex minus the built one: a vertex
// at height 3 in the variant and 2 in the mesh gives 1. This pairs vertices by index, so the
// counts have to match.
void Model::BuildBlendShapes() {
    for (const Variant& variant : blendShapes) {
        const MeshData target = MergeShapes(variant.shapes, palette, material).mesh;
        if (target.positions.size() != Positions().size())
            throw std::invalid_argument(fmt::format("blend shape '{}' has other vertices", variant.name));

        BlendShape shape{variant.name, {}, {}};
        for (std::size_t i = 0; i < target.positions.size(); ++i) {
            shape.positionOffsets.push_back(target.positions[i] - Data().positions[i]);
            shape.normalOffsets.push_back(target.normals[i] - Data().normals[i]);
        }
        Edit().blendShapes.push_back(std::move(shape));
    }
}

void Model::BuildParts() {
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        // Looks only at the parts in front of this one. That one search finds repeated names, and
        // also parents that are missing or come too late.
        const auto isEarlier = [&](const std::string& name) {
            return std::ranges::find(parts.begin(), part, name, &ModelPart::name) != part;
        };
        if (part->name.empty() || isEarlier(part->name))
            throw std::invalid_argument(fmt::format("part '{}' needs a name of its own", part->name));
        if (!part->parent.empty() && !isEarlier(part->parent))
            throw std::invalid_argument(fmt::format("part '{}' comes before its parent", part->name));
        // A part without shapes is a bare joint and keeps a null mesh.
        if (part->shapes.empty())
            continue;

        // The part's mesh takes the palette, material and occlusion as they are after Inherit, so
        // inherited colours reach the parts too.
        const auto mesh = std::make_shared<Model>();
        mesh->palette = palette;
        mesh->material = material;
        mesh->occlusion = {occlusion.strength, occlusion.reach, false};
        mesh->shapes = part->shapes;
        mesh->BuildMesh(mesh->shapes);
        part->mesh = mesh;
    }
}

} // namespace Engine
