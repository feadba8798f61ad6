/*
 * Gives one way to read and replace an object's mesh, whether a renderer or a collider holds it.
 * The constructors leave at most one of the two handles set, and the other methods act on
 * whichever it is.
 */
#include "game/painting/canvas/MeshLink.h"

#include "engine/scene/GameObject.h"

namespace Marovane::Painting {

MeshLink::MeshLink(const GameObject& object) : meshRenderer(object.GetComponent<MeshRenderer>()) {
    if (!meshRenderer)
        meshCollider = object.GetComponent<MeshCollider>();
}

// An object with both components gives two links, and one with neither gives an empty list.
std::vector<MeshLink> MeshLink::CreateMultiple(const GameObject& object) {
    std::vector<MeshLink> links;
    if (auto* renderer = object.GetComponent<MeshRenderer>())
        links.emplace_back().meshRenderer = renderer;
    if (auto* collider = object.GetComponent<MeshCollider>())
        links.emplace_back().meshCollider = collider;
    return links;
}

Ref<Mesh> MeshLink::SharedMesh() const {
    if (meshRenderer)
        return meshRenderer->SharedMesh();
    return meshCollider ? meshCollider->SharedMesh() : nullptr;
}

void MeshLink::SetMesh(const Ref<Mesh>& mesh) const {
    if (meshRenderer)
        meshRenderer->SetSharedMesh(mesh);
    if (meshCollider)
        meshCollider->SetSharedMesh(mesh);
}

std::shared_ptr<Mesh> MeshLink::BakedMesh() const {
    const Ref<Mesh> mesh = SharedMesh();
    // Copies the data, so changes do not reach other users of the shared mesh. Without a mesh the
    // result is null.
    return mesh ? std::make_shared<Mesh>(mesh->Data()) : nullptr;
}

void MeshLink::SetMaterial(Ref<Material> material, int submesh) const {
    if (meshRenderer)
        meshRenderer->SetSharedMaterial(std::move(material), submesh);
}

} // namespace Marovane::Painting
