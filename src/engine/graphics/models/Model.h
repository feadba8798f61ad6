#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/models/Occlusion.h"
#include "engine/graphics/models/Shape.h"

namespace Engine {

/// A rigid piece of a model that moves by itself, such as a head or a door.
struct ModelPart {
    std::string name;
    std::string parent; ///< An earlier part; empty for the model itself.
    Vec3 at{0};         ///< Its pivot, in its parent's space. Its shapes are placed about the pivot.
    Vec3 turn{0};
    std::vector<Shape> shapes;

    /// Built when the model is loaded; none for a bare joint.
    Ref<Model> mesh;

    static void Describe(TypeBuilder<ModelPart>& type);
};

/// A mesh composed of shapes, which are merged when it is loaded into one sub-mesh for each material, in
/// the order of first use. A MeshRenderer draws that mesh; AddModel also makes an object of each part.
///
/// A model that cannot be built is reported and becomes a magenta cube.
class Model : public Mesh {
public:
    /// A blend shape: the same shapes with the same numbers of points, in other proportions.
    struct Variant {
        std::string name;
        std::vector<Shape> shapes;

        static void Describe(TypeBuilder<Variant>& type);
    };

    /// A model to start from. Its shapes, parts and colours are kept; a part of the same name gains shapes.
    Ref<Model> extends;

    /// Colours for the names that no model further out has given one.
    ColorNames palette;
    Ref<Material> material; ///< For shapes that name none. The default is plain and lit.
    OcclusionSettings occlusion;
    std::vector<Shape> shapes;
    std::vector<ModelPart> parts; ///< Parents first.
    std::vector<Variant> blendShapes;

    static void Describe(TypeBuilder<Model>& type);

    /// One for each sub-mesh.
    const std::vector<Ref<Material>>& Materials() const { return materials; }

    /// Makes the meshes from the fields above. Loading does this; a model made in code calls it once.
    void Build();

    void OnLoaded() override { Build(); }

    /// Its shapes with the shadow's stand-in's segments (ShapeDetail::Far), every stream and the occlusion
    /// baked, made when first asked for, since few models are ever drawn so. Drawn far away, it still casts the
    /// shadow's stand-in.
    const Ref<Mesh>& FarStandIn() const override;

private:
    void Inherit(const Model& base);
    void BuildMesh(const std::vector<Shape>& from);
    void BuildBlendShapes();
    void BuildParts();

    std::vector<Ref<Material>> materials;
    mutable Ref<Mesh> farStandIn;
    mutable bool hasTriedFarStandIn = false;
};

} // namespace Engine
