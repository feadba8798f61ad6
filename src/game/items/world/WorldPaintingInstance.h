#pragma once

#include "game/items/world/ItemInstance.h"
#include "game/items/world/ItemPlacer.h"

namespace Engine {
class Collider;
class MeshRenderer;
} // namespace Engine

namespace Marovane::Painting {
class MeshIdDefinition;
}

namespace Marovane::Items {

enum class MobileItemOrientation { Auto, ForceVertical, ForceHorizontal };

/// A painting in the world, and the canvas on which it is painted.
class WorldPaintingInstance final : public PaintingInstance, public IPrimaryAxis {
public:
    Ref<Painting::MeshIdDefinition> meshId;
    Handle<MeshRenderer> meshRenderer;
    int paintMaterialIndex = 0; ///< The renderer's slot that shows the paint.
    Handle<Collider> collider;

    // How large it is in a screen rectangle.
    float referenceMaxSize = 1.3f; ///< The side that fills the rectangle: smaller paintings look smaller.
    float scaleToFitRatio = 0.0f;  ///< At 1, its own longer side fills the rectangle instead.
    bool useCustomBoundsSize = false;
    Vec3 customBoundsSize{0.0f}; ///< Stands in for the mesh's size.

    Vec3 setParentPreOffset{0.0f}; ///< Taken from every pivot.
    MobileItemOrientation orientationMode = MobileItemOrientation::Auto;

    static void Describe(TypeBuilder<WorldPaintingInstance>& type);

    ItemId Id() const override { return id; }
    void Initialize(ItemId itemId, const PaintingData& data) override;
    bool IsVertical() const override;

    /// A duplicate asks the paint cache for nothing until it is given a tier.
    IParentable* TryDuplicate() override { return TryDuplicate(false).painting; }
    Duplicate TryDuplicate(bool alsoCloneMaterial) override;

    void SetPositionAndRotation(Vec3 position, Quat rotation) override;
    void FitToBounds(const Bounds& bounds) override;
    void FitToBounds(RectTransform& rectTransform, float z) override;
    void SetParent(Transform* parent) override;
    void SetParent(Transform* parent, Vec3 pivot) override;

    Mat4 LocalToWorld() const override;
    Mat4 WorldToLocal() const override;
    Ref<Mesh> GetMesh() const override;
    Ref<Mesh> GetRaycastMesh() const override;
    MeshId GetMeshId() const override { return canvas ? canvas->GetMeshId() : MeshId(); }
    IPaintMaterial* GetPaintMaterial() const override {
        return canvas ? canvas->GetPaintMaterial() : nullptr;
    }
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

private:
    void OnCreate() override;
    void OnDestroy() override { canvas.reset(); }

    ItemId id;
    std::unique_ptr<ICanvas> canvas; ///< Null until it is initialised, as on a template.
    std::optional<ItemPlacer> placer;
};

/// What rays at an object are cast at: its collider's mesh if that has one, or else its renderer's.
Ref<Mesh> RaycastMeshOf(const Collider* collider, const MeshRenderer* renderer);

} // namespace Marovane::Items
