#pragma once

#include "engine/base/Geometry.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Engine {

class Mesh;

/// A mesh's triangles in a tree that rays and shapes search quickly. Immutable once built.
class CollisionMesh {
public:
    /// The one that is already in use for the mesh as it is now, or a new one. Null for a mesh without
    /// a single sound triangle. Main thread only.
    static std::shared_ptr<const CollisionMesh> For(const Mesh& mesh);

    explicit CollisionMesh(const Mesh& mesh);
    ~CollisionMesh();

    /// The nearest front face. The matrices are each other's inverse. Safe from any thread.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const Mat4& localToWorld,
                                      const Mat4& worldToLocal) const;

    btBvhTriangleMeshShape& Shape() const { return *shape; }

private:
    void TakeSoundTriangles(const Mesh& mesh);
    void BuildShape();
    Vec2 TextureCoordAt(int triangle, const Vec3& weights) const;

    std::vector<Vec3> positions;
    std::vector<Vec2> textureCoords;
    std::vector<std::uint32_t> indices;
    std::vector<int> sourceTriangles; ///< Each triangle's number in the mesh, which may have had broken ones.

    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

} // namespace Engine
