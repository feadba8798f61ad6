#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/painting/ICanvas.h"

namespace Marovane::Painting {
class MeshIdDefinition;
class PaintMaterialConfig;
} // namespace Marovane::Painting

namespace Marovane::Items {

/// Makes its object's mesh a canvas that belongs to no item. It is being edited while it is enabled.
class PaintableCanvas final : public Component, public ICanvas {
public:
    Ref<Painting::MeshIdDefinition> meshId;
    Ref<Painting::PaintMaterialConfig> config; ///< Without one it has nothing to paint on.

    static void Describe(TypeBuilder<PaintableCanvas>& type);

    Mat4 LocalToWorld() const override { return GetTransform().LocalToWorld(); }
    Mat4 WorldToLocal() const override { return GetTransform().WorldToLocal(); }
    Ref<Mesh> GetMesh() const override;
    Ref<Mesh> GetRaycastMesh() const override;
    MeshId GetMeshId() const override;
    IPaintMaterial* GetPaintMaterial() const override { return paintMaterial.get(); }
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

    /// The paint alone; the object stays.
    void Destroy() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    PaintMaterialPtr paintMaterial;
};

} // namespace Marovane::Items
