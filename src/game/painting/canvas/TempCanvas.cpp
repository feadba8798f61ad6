/*
 * Gives off-screen painting a canvas whose mesh and material Retarget swaps, keeping one edit open
 * on the material it holds.
 */
#include "game/painting/canvas/TempCanvas.h"

#include "game/painting/canvas/CanvasMesh.h"

namespace Marovane::Painting {

MeshId TempCanvas::GetMeshId() const {
    return CanvasMesh::IdOf(mesh.get());
}

void TempCanvas::Retarget(PaintMaterialPtr newMaterial, std::shared_ptr<const Mesh> newMesh) {
    mesh = std::move(newMesh);
    if (mesh)
        raycastTarget.SetTarget(Mat4(1.0f), mesh);

    // Stops before it starts, so that passing the same material again ends one edit before opening
    // the next.
    if (paintMaterial)
        paintMaterial->StopEdit();
    paintMaterial = std::move(newMaterial);
    if (paintMaterial)
        paintMaterial->StartEdit();
}

std::optional<RaycastHit> TempCanvas::Raycast(const Ray& ray, float maxDistance) const {
    return raycastTarget.Raycast(ray, maxDistance);
}

} // namespace Marovane::Painting
