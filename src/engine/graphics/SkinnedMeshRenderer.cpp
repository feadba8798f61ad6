/*
 * Moves a mesh's vertices with its bones on the CPU and hands out the result in place of the mesh
 * that MeshRenderer supplies. MeshFor asks HasMoved whether versions have changed and, if not,
 * returns the mesh kept from before. Otherwise it builds one matrix per joint and blends these for
 * each vertex.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>();
}

void SkinnedMeshRenderer::SetSkin(std::shared_ptr<const Skin> value,
                                  std::vector<Handle<Transform>> newBones) {
    skin = std::move(value);
    bones = std::move(newBones);
    // Forgets the source's version, so that a source with any version but 0 is skinned anew.
    seenSourceVersion = 0;
}

// Compares and records in one go, so a change is reported by one call only. Slot 0 is the
// renderer's own transform and bone i has slot i + 1; a missing bone counts as version 0.
bool SkinnedMeshRenderer::HasMoved(const Mesh& source) {
    bool moved = std::exchange(seenSourceVersion, source.Version()) != source.Version();
    seenVersions.resize(bones.size() + 1, 0);
    auto check = [&](std::size_t slot, std::uint32_t version) {
        moved = moved || seenVersions[slot] != version;
        seenVersions[slot] = version;
    };
    check(0, GetTransform().Version());
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        check(bone + 1, bones[bone] ? bones[bone]->Version() : 0);
    return moved;
}

const Mesh* SkinnedMeshRenderer::MeshFor(const Camera& camera) {
    const Mesh* source = MeshRenderer::MeshFor(camera);
    // HasMoved comes last, so nothing is recorded as seen while there is no source or skin to work
    // with.
    if (!source || !skin || !HasMoved(*source))
        return skin && skinned ? skinned.get() : source;

    // Each joint's matrix takes a vertex at rest to where its bone has it, in the renderer's own space.
    const Mat4 intoRenderer = GetTransform().WorldToLocal();
    // Joints without a bone keep the identity, which leaves their vertices at rest.
    palette.assign(skin->inverseBinds.size(), Mat4{1});
    for (std::size_t joint = 0; joint < palette.size() && joint < bones.size(); ++joint)
        if (bones[joint])
            palette[joint] = intoRenderer * bones[joint]->LocalToWorld() * skin->inverseBinds[joint];

    if (!skinned)
        skinned = std::make_unique<Mesh>();
    const MeshData& rest = source->Data();
    MeshData& data = skinned->Edit();
    data.positions.resize(rest.positions.size());
    data.normals.resize(rest.normals.size());
    data.colors = rest.colors;
    data.uvs = rest.uvs;
    data.extras = rest.extras;
    data.indices = rest.indices;
    data.subMeshes = rest.subMeshes;

    // Vertices beyond the shorter of the two lists are copied unmoved.
    const std::size_t weighted = std::min(skin->joints.size(), skin->weights.size());
    for (std::size_t vertex = 0; vertex < rest.positions.size(); ++vertex) {
        if (vertex >= weighted) {
            data.positions[vertex] = rest.positions[vertex];
            if (vertex < rest.normals.size())
                data.normals[vertex] = rest.normals[vertex];
            continue;
        }
        // The weights are used as they are and should add up to 1: a sum of 0.5 would draw the
        // vertex halfway to the origin.
        Mat4 blend{0};
        for (int k = 0; k < 4; ++k) {
            const float weight = skin->weights[vertex][k];
            const std::size_t joint = skin->joints[vertex][k];
            if (weight != 0)
                blend += (joint < palette.size() ? palette[joint] : Mat4{1}) * weight;
        }
        data.positions[vertex] = Vec3(blend * Vec4(rest.positions[vertex], 1));
        if (vertex < rest.normals.size()) {
            const Vec3 normal = Mat3(blend) * rest.normals[vertex];
            // Blending and scaling change a normal's length, so it is restored; one of length 0
            // cannot be divided and falls back to the normal at rest.
            const float length = glm::length(normal);
            data.normals[vertex] = length > 0 ? normal / length : rest.normals[vertex];
        }
    }
    return skinned.get();
}

// Once skinned, the box is that of the latest MeshFor, not of where the bones are now.
Bounds SkinnedMeshRenderer::MeshBounds() const {
    return skinned && skin ? skinned->LocalBounds() : MeshRenderer::MeshBounds();
}

} // namespace Engine
