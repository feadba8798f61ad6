#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <variant>

namespace Engine {

class Mesh;

struct BoxShape {
    Vec3 center{0.0f};
    Quat rotation = noRotation;
    Vec3 size{1.0f};
};

/// All within `radius` of the line between two points. Where they coincide, a sphere.
struct CapsuleShape {
    Vec3 pointA{0.0f};
    Vec3 pointB{0.0f};
    float radius = 0.5f;
};

struct MeshShape {
    std::shared_ptr<const Mesh> mesh; ///< May be null.
    Mat4 localToWorld{1.0f};
};

/// The space that a collider takes up in the world.
using ColliderShape = std::variant<BoxShape, CapsuleShape, MeshShape>;

} // namespace Engine
