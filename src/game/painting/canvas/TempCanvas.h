#pragma once

#include "engine/physics/RayWorld.h"
#include "game/contracts/painting/ICanvas.h"

namespace Marovane::Painting {

/// A canvas at the origin that belongs to no scene, for painting off screen.
class TempCanvas final : public ICanvas {
public:
    TempCanvas() = default;
    TempCanvas(const TempCanvas&) = delete;
    TempCanvas& operator=(const TempCanvas&) = delete;
    ~TempCanvas() override { Retarget(nullptr, nullptr); }

    /// Stops the edit of the material it had, and starts one of the new. Either argument may be null.
    void Retarget(PaintMaterialPtr newMaterial, std::shared_ptr<const Mesh> newMesh);

    Mat4 LocalToWorld() const override { return Mat4(1.0f); }
    Mat4 WorldToLocal() const override { return Mat4(1.0f); }
    std::shared_ptr<const Mesh> GetMesh() const override { return mesh; }
    /// That of a canvas mesh, so that a repaint draws with the same pieces as the live painting.
    MeshId GetMeshId() const override;
    std::shared_ptr<const Mesh> GetRaycastMesh() const override { return mesh; }
    IPaintMaterial* GetPaintMaterial() const override { return paintMaterial.get(); }
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
    void Destroy() override {}

private:
    PaintMaterialPtr paintMaterial;
    std::shared_ptr<const Mesh> mesh;
    RayWorld raycastTarget;
};

} // namespace Marovane::Painting
