#pragma once

#include "engine/graphics/MeshRenderer.h"

#include <array>

namespace Engine {

/// How the vertices of a mesh follow bones: up to four joints and their weights for each vertex, and for each
/// joint the matrix that takes the mesh at rest into that joint's space.
struct Skin {
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<Vec4> weights;
    std::vector<Mat4> inverseBinds;
};

/// Draws a mesh whose vertices follow the transforms of bones, after its blend shapes. The vertices are moved in
/// main memory, and only when a bone, the renderer or a blend shape has moved since the last drawing.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// One bone for each joint of the skin. A bone that is missing or destroyed holds its vertices at rest.
    void SetSkin(std::shared_ptr<const Skin> value, std::vector<Handle<Transform>> bones);
    const std::shared_ptr<const Skin>& GetSkin() const { return skin; }

    const Mesh* MeshFor(const Camera& camera) override;

protected:
    Bounds MeshBounds() const override;

private:
    bool HasMoved(const Mesh& source);

    std::shared_ptr<const Skin> skin;
    std::vector<Handle<Transform>> bones;

    std::unique_ptr<Mesh> skinned;
    std::vector<std::uint32_t> seenVersions;
    std::uint64_t seenSourceVersion = 0;
    std::vector<Mat4> palette;
};

} // namespace Engine
