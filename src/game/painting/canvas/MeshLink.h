#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Colliders.h"

#include <vector>

namespace Marovane::Painting {

/// The component from which a scene object has its mesh, whether it draws it or collides with it.
class MeshLink {
public:
    MeshLink() = default;

    /// Links the object's renderer or, if it has none, its collider.
    explicit MeshLink(const GameObject& object);

    /// One link for each of the two that the object has, the renderer's first.
    static std::vector<MeshLink> CreateMultiple(const GameObject& object);

    bool IsValid() const { return meshRenderer || meshCollider; }
    Ref<Mesh> SharedMesh() const;
    void SetMesh(const Ref<Mesh>& mesh) const;

    /// A copy for the caller to change.
    std::shared_ptr<Mesh> BakedMesh() const;

    /// Adds slots as needed. Does nothing without a renderer.
    void SetMaterial(Ref<Material> material, int submesh) const;

private:
    Handle<MeshRenderer> meshRenderer;
    Handle<MeshCollider> meshCollider;
};

} // namespace Marovane::Painting
