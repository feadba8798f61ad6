#pragma once

#include "engine/base/Geometry.h"
#include "engine/physics/RaycastHit.h"
#include "game/contracts/objects/IDestroyable.h"
#include "game/contracts/painting/IPaintMaterial.h"

#include <optional>

namespace Engine {
class Mesh;
}

namespace Marovane {

/// Something to paint on: a mesh in the world, and the paint material that holds its picture.
/// Whatever a canvas lacks is answered as null, or as an invalid id.
class ICanvas : public virtual IDestroyable {
public:
    virtual Mat4 LocalToWorld() const = 0;
    virtual Mat4 WorldToLocal() const = 0;

    /// Sub-mesh 0 is the paintable surface, with UVs that do not overlap.
    virtual std::shared_ptr<const Mesh> GetMesh() const = 0;
    virtual MeshId GetMeshId() const = 0;

    /// What the rays of stamps are cast at.
    virtual std::shared_ptr<const Mesh> GetRaycastMesh() const = 0;

    virtual IPaintMaterial* GetPaintMaterial() const = 0;

    /// Tests this canvas alone, in world space.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;

    std::shared_ptr<const Texture> GetTextureRead(TextureId id) const {
        const IPaintMaterial* material = GetPaintMaterial();
        return material ? material->GetRead(id) : nullptr;
    }

    std::shared_ptr<RenderTexture> GetTextureReadWrite(TextureId id) const {
        IPaintMaterial* material = GetPaintMaterial();
        return material ? material->GetWrite(id) : nullptr;
    }
};

/// Stands where there is no canvas.
class NonCanvas final : public ICanvas {
public:
    Mat4 LocalToWorld() const override { return Mat4(1.0f); }
    Mat4 WorldToLocal() const override { return Mat4(1.0f); }
    std::shared_ptr<const Mesh> GetMesh() const override { return nullptr; }
    MeshId GetMeshId() const override { return {}; }
    std::shared_ptr<const Mesh> GetRaycastMesh() const override { return nullptr; }
    IPaintMaterial* GetPaintMaterial() const override { return nullptr; }
    std::optional<RaycastHit> Raycast(const Ray&, float) const override { return std::nullopt; }
    void Destroy() override {}
};

} // namespace Marovane
