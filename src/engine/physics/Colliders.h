#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    const Vec3& Center() const { return center; }
    const Vec3& Size() const { return size; }
    void SetShape(const Vec3& newCenter, const Vec3& newSize);

    ColliderShape WorldShape() const override;

private:
    Vec3 center{0.0f};
    Vec3 size{1.0f};
};

/// Under an uneven scale it stays round, and takes the largest.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    void SetShape(const Vec3& newCenter, float newRadius);

    ColliderShape WorldShape() const override;

private:
    Vec3 center{0.0f};
    float radius = 0.5f;
};

/// Stands along its object's y axis. The height includes the two caps.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    void SetShape(const Vec3& newCenter, float newRadius, float newHeight);

    ColliderShape WorldShape() const override;

private:
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
};

/// A hollow surface of triangles. After editing the mesh, set it again.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    const Ref<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> value);

    ColliderShape WorldShape() const override;

private:
    Ref<Mesh> mesh;
};

} // namespace Engine
