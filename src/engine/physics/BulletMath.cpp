/*
 * Turns a ray into Bullet's precision and cuts it to the part near a box. From refuses rays that
 * are not finite or have no direction; Through narrows a stretch of distances, axis by axis.
 */
#include "engine/physics/BulletMath.h"

#include <algorithm>

namespace Engine {

std::optional<PreciseRay> PreciseRay::From(const Ray& ray) {
    const btVector3 origin = ToBullet(ray.origin);
    const btVector3 direction = ToBullet(ray.direction);
    if (!IsFinite(origin) || !IsFinite(direction) || direction.isZero())
        return std::nullopt;

    return PreciseRay{origin, direction.normalized()};
}

std::optional<PreciseRay::Stretch> PreciseRay::Through(const btVector3& min, const btVector3& max,
                                                       double margin, double maxDistance) const {
    Stretch stretch{0.0, maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        const double toMin = min[axis] - margin - origin[axis];
        const double toMax = max[axis] + margin - origin[axis];

        // A ray level with two sides never crosses them: it runs between them or misses. Dividing
        // by zero could give a NaN.
        if (direction[axis] == 0.0) {
            if (toMin > 0.0 || toMax < 0.0)
                return std::nullopt;
            continue;
        }

        // From 0 with direction 2, sides at 4 and 6 give 2 and 3: distances count in lengths of
        // the direction.
        const double first = toMin / direction[axis];
        const double second = toMax / direction[axis];
        stretch.from = std::max(stretch.from, std::min(first, second));
        stretch.to = std::min(stretch.to, std::max(first, second));
    }

    if (stretch.from < stretch.to && std::isfinite(stretch.to))
        return stretch;
    return std::nullopt;
}

} // namespace Engine
