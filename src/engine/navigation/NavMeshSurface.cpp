/*
 * Gathers the colliders below a surface into the triangles and solid boxes that tiles are built
 * from. AddGeometry drops those outside the layer mask and those that IsFixture refuses, picks the
 * area from the nearest modifier, and lets the AddShape overload for the collider's world shape do
 * the rest. The NavigationWorld calls it while it rebuilds, so enabling a surface only registers
 * it.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/base/Global.h"
#include "engine/base/Rotation.h"
#include "engine/graphics/Mesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Engine {
namespace {

void AddShape(NavGeometry& geometry, const BoxShape& box, NavArea area) {
    geometry.AddBox(Placement{box.center, box.rotation, box.size}.ToMatrix(), area);
}

/// A trunk or a bollard is only ever in the way, so a prism of planks does for it.
void AddShape(NavGeometry& geometry, const CapsuleShape& capsule, NavArea) {
    constexpr int planks = 6;
    const Vec3 axis = capsule.pointB - capsule.pointA;
    const float width = 2.0f * capsule.radius;
    // The narrow faces of the six planks, turned 30 degrees apart, close into a twelve-sided prism
    // around the capsule. With a radius of 0.5 the width is 1 and the thickness tan(15 degrees),
    // about 0.27. The added width in the height covers both round ends.
    const Vec3 size(width, glm::length(axis) + width, width * std::tan(pi / (2 * planks)));

    for (int i = 0; i < planks; ++i) {
        const Quat turn = AngleAxis(180.0f * static_cast<float>(i) / planks, Axis::up);
        const BoxShape plank{capsule.pointA + axis / 2.0f, FromToRotation(Axis::up, axis) * turn, size};
        AddShape(geometry, plank, NavArea::NotWalkable);
    }
}

void AddShape(NavGeometry& geometry, const MeshShape& shape, NavArea area) {
    if (!shape.mesh)
        return;

    const auto positions = shape.mesh->Positions();
    // Mirroring reverses the order of a triangle's corners, which would turn its normal downwards
    // and make a floor count as no ground. Swapping two corners turns it back.
    const bool isMirrored = glm::determinant(shape.localToWorld) < 0.0f;
    const auto corner = [&](std::uint32_t index) {
        return Vec3(shape.localToWorld * Vec4(positions[index], 1.0f));
    };

    for (auto rest = shape.mesh->Indices(); rest.size() >= 3; rest = rest.subspan(3)) {
        // A triangle with an index past the last position is skipped whole, and one or two indices
        // left over at the end are ignored.
        if (std::ranges::max(rest.first(3)) < positions.size())
            geometry.triangles.push_back(
                {{corner(rest[0]), corner(rest[isMirrored ? 2 : 1]), corner(rest[isMirrored ? 1 : 2])},
                 area});
    }
}

bool IsFixture(const Collider& collider, const NavMeshModifier* modifier) {
    const GameObject& object = collider.Owner();
    // What moves must not be baked into the ground: an obstacle cuts its own hole later, and an
    // agent would otherwise stand in its own way.
    const bool moves =
        object.GetComponentInParent<NavMeshAgent>() || object.GetComponentInParent<NavMeshObstacle>();
    return collider.IsEnabled() && !collider.isTrigger && !moves && !(modifier && modifier->ignore);
}

} // namespace

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("settings", &NavMeshSurface::settings);
    type.Field("layerMask", &NavMeshSurface::layerMask);
}

void NavMeshSurface::AddGeometry(NavGeometry& geometry) const {
    for (const Collider* collider : Owner().GetComponentsInChildren<Collider>()) {
        const GameObject& object = collider->Owner();
        const auto* modifier = object.GetComponentInParent<NavMeshModifier>();
        if (!layerMask.Contains(object.Layer()) || !IsFixture(*collider, modifier))
            continue;

        const NavArea area = modifier ? modifier->area : NavArea::Walkable;
        std::visit([&](const auto& shape) { AddShape(geometry, shape, area); }, collider->WorldShape());
    }
}

void NavMeshSurface::OnEnable() {
    Global<NavigationWorld>().Add(*this);
}

void NavMeshSurface::OnDisable() {
    Global<NavigationWorld>().Remove(*this);
}

void NavMeshModifier::Describe(TypeBuilder<NavMeshModifier>& type) {
    type.Field("ignore", &NavMeshModifier::ignore);
    type.Field("area", &NavMeshModifier::area);
}

} // namespace Engine
