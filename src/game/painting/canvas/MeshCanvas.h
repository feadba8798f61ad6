#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/contracts/painting/ICanvas.h"

namespace Marovane::Painting {

/// The canvas of an object in the scene. Its space is that of the collider.
class MeshCanvas final : public ICanvas {
public:
    /// Puts the painting into one slot of the renderer. Throws std::out_of_range when it has no such slot.
    MeshCanvas(MeshId meshId, MeshRenderer& meshRenderer, Collider& raycastCollider,
               PaintMaterialPtr paintMaterial, int paintMaterialIndex);

    Mat4 LocalToWorld() const override;
    Mat4 WorldToLocal() const override;
    Ref<Mesh> GetMesh() const override { return meshRenderer->SharedMesh(); }
    MeshId GetMeshId() const override { return meshId; }

    /// The collider's mesh if it has one, or else the renderer's.
    Ref<Mesh> GetRaycastMesh() const override { return raycastMesh; }
    IPaintMaterial* GetPaintMaterial() const override { return paintMaterial.get(); }
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

    /// Only lets go of the material, which belongs to the paint cache.
    void Destroy() override { paintMaterial = nullptr; }

private:
    MeshId meshId;
    Handle<MeshRenderer> meshRenderer;
    Handle<Collider> raycastCollider;
    Ref<Mesh> raycastMesh;
    PaintMaterialPtr paintMaterial;
};

} // namespace Marovane::Painting
