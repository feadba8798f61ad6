#include "engine/graphics/StaticBatch.h"

#include "engine/graphics/MeshRenderer.h"

#include <algorithm>

namespace Engine {
namespace {

/// What renderers must have in common to be drawn as one.
struct BatchKey {
    Ref<Material> material;
    Vec2i patch;
    int layer;
    std::uint32_t renderingLayerMask;
    bool castsShadows;
    bool receivesShadows;

    bool operator==(const BatchKey&) const = default;
};

struct Batch {
    BatchKey key;
    MeshData mesh;
    MeshData shadow; ///< From the renderers' shadow stand-ins where they have them.
};

bool CanBeBatched(const MeshRenderer& renderer) {
    return renderer.isStatic && renderer.IsEnabled() && !renderer.IsBatched() && renderer.SharedMesh() &&
           renderer.BlendShapeCount() == 0 && renderer.Properties().IsEmpty() &&
           !renderer.FindSlotProperties(0);
}

void AddToBatches(MeshRenderer& renderer, float patchSize, const Mat4& worldToBatch,
                  std::vector<Batch>& batches) {
    const Mesh& mesh = *renderer.SharedMesh();
    const Vec3 patch = glm::floor(renderer.WorldBounds().center / patchSize);
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
        const BatchKey key{renderer.SharedMaterial(slot), {patch.x, patch.z},    renderer.Owner().Layer(),
                           renderer.renderingLayerMask,   renderer.castsShadows, renderer.receivesShadows};
        auto batch = std::ranges::find(batches, key, &Batch::key);
        if (batch == batches.end())
            batch = batches.insert(batch, {key, {}});
        const Mat4 placement = worldToBatch * renderer.ModelMatrix();
        batch->mesh.Append(mesh.Data(), mesh.SubMeshAt(slot), placement);
        if (key.castsShadows) {
            const Mesh& standIn = mesh.ForShadows();
            batch->shadow.Append(standIn.Data(), standIn.SubMeshAt(slot), placement);
        }
    }
    renderer.SetBatched(true);
}

} // namespace

void StaticBatch::Describe(TypeBuilder<StaticBatch>& type) {
    type.Field("patchSize", &StaticBatch::patchSize).Range(1.0f, 1000.0f);
}

void StaticBatch::OnStart() {
    std::vector<Batch> batches;
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        if (CanBeBatched(*renderer))
            AddToBatches(*renderer, patchSize, GetTransform().WorldToLocal(), batches);
    }

    for (Batch& batch : batches) {
        GameObject& object = GameObject::Create("Batch", &Owner());
        object.SetLayer(batch.key.layer);
        object.ExcludeFromCopies();

        auto& renderer = object.AddComponent<MeshRenderer>();
        batch.mesh.Fit();
        const auto mesh = std::make_shared<Mesh>(std::move(batch.mesh));
        mesh->SetShadowStandIn(Mesh::MakeShadowStandIn(mesh->Data(), std::move(batch.shadow)));
        const bool isBlended = batch.key.material && batch.key.material->IsTransparent();
        mesh->CutIntoPieces([&](int) { return !isBlended; });
        renderer.SetSharedMesh(mesh);
        renderer.SetSharedMaterial(batch.key.material);
        renderer.isStatic = true;
        renderer.renderingLayerMask = batch.key.renderingLayerMask;
        renderer.castsShadows = batch.key.castsShadows;
        renderer.receivesShadows = batch.key.receivesShadows;
    }
}

} // namespace Engine
