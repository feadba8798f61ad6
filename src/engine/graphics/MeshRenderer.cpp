#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/models/Model.h"

namespace Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::SetSharedMesh(Ref<Mesh> value) {
    mesh = std::move(value);
    blendShapeWeights.clear();
}

const std::vector<Ref<Material>>* MeshRenderer::DefaultMaterials() const {
    const auto* model = dynamic_cast<const Model*>(mesh.get());
    return model ? &model->Materials() : nullptr;
}

Bounds MeshRenderer::MeshBounds() const {
    return mesh ? mesh->LocalBounds() : Bounds();
}

int MeshRenderer::BlendShapeCount() const {
    return mesh ? static_cast<int>(mesh->Data().blendShapes.size()) : 0;
}

float MeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0.0f;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount() || weight == BlendShapeWeight(index))
        return;

    blendShapeWeights.resize(BlendShapeCount());
    blendShapeWeights[index] = weight;
    blendedFromVersion = 0;
}

const Mesh* MeshRenderer::MeshFor(const Camera& camera) {
    if (blendShapeWeights.empty()) {
        const bool isFar = farFrom > 0 && mesh && mesh->FarStandIn() &&
                           camera.SeesFar(this, -1, GetTransform().Position(), farFrom);
        return isFar ? mesh->FarStandIn().get() : mesh.get();
    }

    // The exchange stores the version as it compares, so an edit of the mesh, or the 0 left by
    // SetBlendShapeWeight, rebuilds the copy once.
    if (std::exchange(blendedFromVersion, mesh->Version()) != mesh->Version())
        ApplyBlendShapes();
    return blended.get();
}

const Mesh* MeshRenderer::ShadowMeshFor(const Camera& camera) {
    // The same whatever the distance, or each switch would have the kept map of still shadows drawn again.
    if (blendShapeWeights.empty())
        return mesh ? &mesh->ForShadows() : nullptr;
    return Renderer::ShadowMeshFor(camera);
}

void MeshRenderer::ApplyBlendShapes() {
    if (!blended)
        blended = std::make_unique<Mesh>();

    // Starting from the rest shape each time keeps the offsets of earlier rebuilds from adding up.
    const MeshData& rest = mesh->Data();
    MeshData& data = blended->Edit();
    data.positions = rest.positions;
    data.normals = rest.normals;
    data.colors = rest.colors;
    data.uvs = rest.uvs;
    data.extras = rest.extras;
    data.indices = rest.indices;
    data.subMeshes = rest.subMeshes;

    const auto move = [](std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float share) {
        for (std::size_t i = 0; i < std::min(values.size(), offsets.size()); ++i)
            values[i] += offsets[i] * share;
    };
    for (int index = 0; index < BlendShapeCount(); ++index) {
        // A weight of 50 gives a share of 0.5, so an offset of 0.2 moves a vertex by 0.1.
        if (const float share = BlendShapeWeight(index) / 100; share != 0) {
            move(data.positions, rest.blendShapes[index].positionOffsets, share);
            move(data.normals, rest.blendShapes[index].normalOffsets, share);
        }
    }
}

} // namespace Engine
