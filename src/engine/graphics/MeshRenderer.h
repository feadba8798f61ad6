#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Draws a mesh. Given a Model and no materials, it takes the model's own.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const Ref<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> value);

    /// Weights are in percent. An index that the mesh does not have reads 0 and is not written.
    int BlendShapeCount() const;
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// From this distance, as the camera sees it (Camera::SeesFar, with its slack), the mesh's far stand-in is
    /// drawn in its place, where it has one, and so are the far forms of a merged mesh's groups, each by its own
    /// distance; 0 for never. A MovingBatch, a StaticBatch or the level of detail sets it.
    float farFrom = 0;

    const Mesh* MeshFor(const Camera& camera) override;
    const Mesh* ShadowMeshFor(const Camera& camera) override;
    float FarFrom() const override { return farFrom; }

protected:
    Bounds MeshBounds() const override;
    const std::vector<Ref<Material>>* DefaultMaterials() const override;

private:
    void ApplyBlendShapes();

    Ref<Mesh> mesh;

    std::vector<float> blendShapeWeights;
    std::unique_ptr<Mesh> blended;
    std::uint64_t blendedFromVersion = 0;
};

} // namespace Engine
