/*
 * Puts a painting's material on a renderer, and answers questions of space and ray hits from the
 * collider.
 */
#include "game/painting/canvas/MeshCanvas.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Painting {

MeshCanvas::MeshCanvas(MeshId meshId, MeshRenderer& renderer, Collider& collider, PaintMaterialPtr material,
                       int paintMaterialIndex)
    : meshId(meshId),
      meshRenderer(&renderer),
      raycastCollider(&collider),
      paintMaterial(std::move(material)) {
    auto materials = renderer.SharedMaterials();
    // A negative index becomes a huge one in the cast, so it throws too. That happens before the
    // renderer is changed.
    materials.at(static_cast<std::size_t>(paintMaterialIndex)) = paintMaterial->MaterialInstance();
    renderer.SetSharedMaterials(std::move(materials));

    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    // Chosen once, so a mesh swapped in later is not followed here, whereas GetMesh asks the
    // renderer each time.
    raycastMesh = meshCollider ? meshCollider->SharedMesh() : renderer.SharedMesh();
}

Mat4 MeshCanvas::LocalToWorld() const {
    return raycastCollider->GetTransform().LocalToWorld();
}

Mat4 MeshCanvas::WorldToLocal() const {
    return raycastCollider->GetTransform().WorldToLocal();
}

std::optional<RaycastHit> MeshCanvas::Raycast(const Ray& ray, float maxDistance) const {
    return raycastCollider->Raycast(ray, maxDistance);
}

} // namespace Marovane::Painting
