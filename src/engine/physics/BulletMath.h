#pragma once

// Private to this library: it includes Bullet.

#include "engine/base/Geometry.h"

#include <LinearMath/btTransform.h>

#include <optional>

namespace Engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized(),
                       ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return Vec3(vector.x(), vector.y(), vector.z());
}

inline bool IsFinite(const btVector3& vector) {
    return std::isfinite(vector.length2());
}

/// A ray in Bullet's precision. Bullet casts between two points, so a ray of unlimited length is cut
/// to the stretch that could hit something.
struct PreciseRay {
    btVector3 origin;
    btVector3 direction;

    struct Stretch {
        double from;
        double to;
    };

    /// With a direction of unit length; none for a ray that has no direction or is not finite.
    static std::optional<PreciseRay> From(const Ray& ray);

    btVector3 At(double distance) const { return origin + direction * distance; }

    /// The part of [0, maxDistance] that lies within `margin` of the box.
    std::optional<Stretch> Through(const btVector3& min, const btVector3& max, double margin,
                                   double maxDistance) const;
};

} // namespace Engine
