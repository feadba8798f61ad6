/*
 * Tests and combines rectangles, boxes, rays and planes by plain arithmetic, with no shared state.
 * Rectangles that merely touch do not overlap, whereas boxes that touch do intersect. The point
 * forms of the box methods treat the point as a box of no size.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace Engine {

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Raising the upper corner to the lower one keeps the size from going negative: for 0 to 2 and
    // 5 to 6, both ends become 5.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

std::optional<float> Bounds::Entry(const Ray& ray) const {
    // Where the ray runs between the two faces of each axis; of an axis along which it does not move, anywhere
    // or nowhere.
    float entry = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = Min()[axis] - ray.origin[axis];
        const float toHigh = Max()[axis] - ray.origin[axis];
        // Handled apart because dividing by zero could give 0/0, which is not a number and would
        // spoil the comparisons.
        if (ray.direction[axis] == 0.0f) {
            if (toLow > 0.0f || toHigh < 0.0f)
                return std::nullopt;
            continue;
        }
        const float low = toLow / ray.direction[axis];
        const float high = toHigh / ray.direction[axis];
        // A ray that runs backwards meets the high face first, hence the minimum and maximum.
        // Entry starts at 0, so a box wholly behind the ray has its exit before its entry and is
        // missed.
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void Bounds::Encapsulate(Vec3 point) {
    Encapsulate(Bounds{point});
}

// A default Bounds is a point at the origin, which stays inside as the box grows. Begin with the
// first point instead.
void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values make the contributions of the three axes add up instead of cancelling. A
    // quarter turn about z takes extents (1, 2, 3) to (2, 1, 3).
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {TransformPoint(matrix, center), reach * extents};
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    // Chosen so that the point itself is at distance 0: a plane through (0, 3, 0) facing up stores
    // -3.
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-8f)
        return std::nullopt;
    return -SignedDistanceTo(ray.origin) / approach;
}

} // namespace Engine
