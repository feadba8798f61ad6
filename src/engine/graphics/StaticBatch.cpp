/*
 * Merges static mesh renderers into shared meshes when the component starts. OnStart first sorts
 * the sub-meshes of each eligible renderer into batches by material, patch and drawing settings,
 * and marks that renderer as batched. It then makes a child object for each batch, with a mesh
 * that MeshOf builds from the members. The handles kept to the new renderers let a later far
 * distance reach them, but far forms are merged only if the distance was above zero at the start.
 */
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

/// One slot of one renderer, placed in the batch.
struct Member {
    // A plain pointer, which the renderer's own reference must outlast; the batches are gone when
    // OnStart returns.
    const Mesh* mesh;
    int slot;
    Mat4 placement;
};

struct Batch {
    BatchKey key;
    std::vector<Member> members;
};

// A renderer that another batch has already taken is refused, so it is not merged twice. Blend
// shapes and values of its own belong to a single renderer, which a merged mesh with one material
// cannot express.
bool CanBeBatched(const MeshRenderer& renderer) {
    return renderer.isStatic && renderer.IsEnabled() && !renderer.IsBatched() && renderer.SharedMesh() &&
           renderer.BlendShapeCount() == 0 && !renderer.HasOwnValues();
}

void AddToBatches(MeshRenderer& renderer, float patchSize, const Mat4& worldToBatch,
                  std::vector<Batch>& batches) {
    const Mesh& mesh = *renderer.SharedMesh();
    // Rounded down, not towards zero: with a side of 16, a centre at x = 20 falls in patch 1 and
    // one at x = -3 in patch -1. Height is left out of the key.
    const Vec3 patch = glm::floor(renderer.WorldBounds().center / patchSize);
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
        const BatchKey key{renderer.SharedMaterial(slot), {patch.x, patch.z},    renderer.Owner().Layer(),
                           renderer.renderingLayerMask,   renderer.castsShadows, renderer.receivesShadows};
        auto batch = std::ranges::find(batches, key, &Batch::key);
        // The insertion may move the storage, so the iterator it returns replaces the old one.
        if (batch == batches.end())
            batch = batches.insert(batch, {key, {}});
        // Vertices go from the mesh to the world and from there into the space of the batch's
        // owner, under which the merged object is made.
        batch->members.push_back({&mesh, slot, worldToBatch * renderer.ModelMatrix()});
    }
    renderer.SetBatched(true);
}

/// The batch's triangles: first those of the members without a far form, cut into pieces across them all, then
/// each other member's, which has a group of its own, and after them, in a sub-mesh of their own, their far forms.
std::shared_ptr<Mesh> MeshOf(Batch& batch, bool hasFarForms) {
    // A blended slot keeps its order, and is drawn near whatever the distance.
    const bool isBlended = batch.key.material && batch.key.material->IsTransparent();
    const auto hasFarForm = [&](const Member& member) {
        return hasFarForms && !isBlended && member.mesh->FarStandIn() != nullptr;
    };
    // Members without a far form come first, so that their triangles are one run from index 0,
    // before those of the first group.
    std::ranges::stable_partition(batch.members, [&](const Member& member) { return !hasFarForm(member); });

    MeshData near;
    MeshData shadow; // From the members' shadow stand-ins where they have them.
    std::vector<MeshGroup> groups;
    for (const Member& member : batch.members) {
        const auto firstIndex = static_cast<std::uint32_t>(near.indices.size());
        const auto firstVertex = near.positions.size();
        near.Append(member.mesh->Data(), member.mesh->SubMeshAt(member.slot), member.placement);
        if (hasFarForm(member)) {
            // Only the vertices that this member has just added, so that its group's bounds take
            // in no neighbour.
            const auto end = near.positions.begin() + static_cast<std::ptrdiff_t>(firstVertex);
            groups.push_back(
                {.bounds = BoundsAround(std::span(end, near.positions.end())),
                 .near = {firstIndex, static_cast<std::uint32_t>(near.indices.size()) - firstIndex}});
        }
        if (batch.key.castsShadows) {
            const Mesh& standIn = member.mesh->ForShadows();
            shadow.Append(standIn.Data(), standIn.SubMeshAt(member.slot), member.placement);
        }
    }
    // Made before the far forms are appended, while `near` holds nothing but near triangles.
    const std::shared_ptr<Mesh> shadowStandIn = Mesh::MakeShadowStandIn(near, std::move(shadow));
    if (shadowStandIn)
        shadowStandIn->Edit().MergeSameVertices();

    // Taken before the loop below appends to the same indices. With 600 near and 90 far indices,
    // the sub-meshes become {0, 600} and {600, 90}.
    const auto nearCount = static_cast<std::uint32_t>(near.indices.size());
    // The groups were pushed in member order under the same test, so one step for each far form
    // keeps the two in line.
    auto group = groups.begin();
    for (const Member& member : batch.members) {
        if (!hasFarForm(member))
            continue;
        const Mesh& far = *member.mesh->FarStandIn();
        const auto firstIndex = static_cast<std::uint32_t>(near.indices.size());
        near.Append(far.Data(), far.SubMeshAt(member.slot), member.placement);
        group->farSubMesh = 1;
        group->far = {firstIndex, static_cast<std::uint32_t>(near.indices.size()) - firstIndex};
        ++group;
    }
    if (!groups.empty())
        near.subMeshes = {{0, nearCount},
                          {nearCount, static_cast<std::uint32_t>(near.indices.size()) - nearCount}};

    near.Fit();
    const auto mesh = std::make_shared<Mesh>(std::move(near));
    mesh->SetShadowStandIn(shadowStandIn);
    // A blended batch has no groups either, because hasFarForm is false for all its members.
    if (!isBlended)
        mesh->CutIntoPieces([](int) { return true; }, 256, std::move(groups));
    return mesh;
}

} // namespace

void StaticBatch::Describe(TypeBuilder<StaticBatch>& type) {
    type.Field("patchSize", &StaticBatch::patchSize).Range(1.0f, 1000.0f);
    type.Field("farFrom", &StaticBatch::farFrom).Range(0.0f, 1000.0f);
}

// Before the start there are no renderers yet, and the value just waits for OnStart. A handle
// whose renderer is gone is passed over.
void StaticBatch::SetFarFrom(float distance) {
    farFrom = distance;
    for (const Handle<MeshRenderer>& renderer : renderers) {
        if (renderer)
            renderer->farFrom = distance;
    }
}

void StaticBatch::OnStart() {
    std::vector<Batch> batches;
    // Gathering ends before the first batch object is created, so the merged renderers are not
    // found among the children.
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        if (CanBeBatched(*renderer))
            AddToBatches(*renderer, patchSize, GetTransform().WorldToLocal(), batches);
    }

    for (Batch& batch : batches) {
        GameObject& object = GameObject::Create("Batch", &Owner());
        object.SetLayer(batch.key.layer);
        object.ExcludeFromCopies();

        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(MeshOf(batch, farFrom > 0));
        renderer.SetSharedMaterial(batch.key.material);
        renderer.isStatic = true;
        renderer.renderingLayerMask = batch.key.renderingLayerMask;
        renderer.castsShadows = batch.key.castsShadows;
        renderer.receivesShadows = batch.key.receivesShadows;
        renderer.farFrom = farFrom;
        renderers.emplace_back(&renderer);
    }
}

} // namespace Engine
