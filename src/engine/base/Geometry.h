#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Engine {

/// An upright rectangle, given by its bottom left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    /// The left and bottom edges are inside, the right and top edges are not.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;

    /// Of no size when the two do not overlap.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction = Axis::forward; ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f}; ///< Half the size.

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    /// How far along the ray it first reaches the box: 0 when it starts inside, none when it misses.
    std::optional<float> Entry(const Ray& ray) const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);

    /// The smallest axis-aligned box round this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

struct Plane {
    Vec3 normal = Axis::up; ///< Of unit length.
    float distance = 0.0f;  ///< From the plane to the origin, along the normal.

    static Plane Through(Vec3 point, Vec3 normal);

    float SignedDistanceTo(Vec3 point) const { return glm::dot(normal, point) + distance; }

    /// How far along the ray the plane lies: negative when behind it, none when the two are parallel.
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace Engine
