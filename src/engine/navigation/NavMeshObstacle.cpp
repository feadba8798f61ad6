/*
 * Turns an obstacle's shape and transform into the hole that the mesh leaves for it. Enabling and
 * disabling only enter it in the NavigationWorld and take it out. The world asks HasLeftItsCarving
 * each frame, and calls Carve whenever it reshapes the mesh. Both turn on carvedAt, the placement
 * of the last hole.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/base/Geometry.h"
#include "engine/base/Global.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine {

void NavMeshObstacle::Describe(TypeBuilder<NavMeshObstacle>& type) {
    type.Field("shape", &NavMeshObstacle::shape);
    type.Field("center", &NavMeshObstacle::center);
    type.Field("radius", &NavMeshObstacle::radius).Range(0.0f, 100.0f);
    type.Field("height", &NavMeshObstacle::height).Range(0.0f, 100.0f);
    type.Field("size", &NavMeshObstacle::size);
}

void NavMeshObstacle::OnEnable() {
    // Without this, an obstacle moved slightly while disabled would come back at its old place.
    carvedAt.reset();
    Global<NavigationWorld>().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    Global<NavigationWorld>().Remove(*this);
}

bool NavMeshObstacle::HasLeftItsCarving() const {
    constexpr float slack = 0.1f;
    if (!carvedAt)
        return true;

    // At scale 1, a turn of 5 degrees moves the x axis by 0.087 and keeps the hole; one of 10
    // moves it by 0.174 and does not.
    const Mat4 change = GetTransform().LocalToWorld() - *carvedAt;
    return glm::length(change[0]) > slack || glm::length(change[2]) > slack || glm::length(change[3]) > slack;
}

NavCarving NavMeshObstacle::Carve() {
    // An empty carvedAt counts as left, so it is filled before it is read below.
    if (HasLeftItsCarving())
        carvedAt = GetTransform().LocalToWorld();

    const Mat4& placement = *carvedAt;
    const auto placed = [&](float x, float z) {
        return Vec3(placement * Vec4(center + Vec3(x, 0.0f, z), 1.0f));
    };
    const Bounds bounds = Bounds::FromSize(center, shape == Shape::Box ? size : Vec3(0.0f, height, 0.0f))
                              .Transformed(placement);

    NavCarving carving{.outline = {placed(0.0f, 0.0f)}, .bottom = bounds.Min().y, .top = bounds.Max().y};
    if (shape == Shape::Cylinder) {
        // The wider scale wins: a radius of 0.5 scaled by 2 and 3 becomes 1.5.
        carving.radius = radius * std::max(glm::length(placement[0]), glm::length(placement[2]));
    } else {
        const Vec3 half = size / 2.0f;
        carving.outline = {placed(-half.x, -half.z), placed(-half.x, half.z), placed(half.x, half.z),
                           placed(half.x, -half.z)};
    }
    return carving;
}

} // namespace Engine
