#pragma once

#include "engine/scene/Transform.h"

#include <optional>
#include <variant>

namespace Engine {
class Camera;
}

namespace Marovane::Loitering {

/// A turned box in world units.
struct CubVolume {
    Vec3 bounds{0.0f}; ///< Half the size.
    Vec3 origin{0.0f};
    Quat invRotation = noRotation;
    bool is2D = false; ///< Endlessly high.

    void SetPositionRotation(Vec3 position, Quat rotation);
    bool Contains(Vec3 point) const;
};

/// What a camera sees. Its side axes are not normalised, so it is wider than the view of a pitched camera.
struct FrustVolume {
    Vec3 position{0.0f};
    Vec3 direction = Axis::forward;
    Vec2 nearPlane{1.0f}; ///< Width and height.
    float nearDist = 1.0f;
    float farEndDistance = 0.0f;
    float margin = 0.0f; ///< The share of the view that is left out at each edge.

    static FrustVolume Of(const Camera& camera, float farEndDistance, float margin);

    bool Contains(Vec3 point) const;
};

/// A volume as plain numbers, which many points can be tested against without touching the scene.
using BaseVolume = std::variant<CubVolume, FrustVolume>;

/// A box in an object's local space.
class CubeVolume {
public:
    CubeVolume(const Transform& transform, Vec3 origin, Vec3 size, bool is2D);
    CubeVolume(const Mat4& localToWorld, Vec3 origin, Vec3 size, bool is2D);

    /// `zDot`, if given, receives the point's local z, or 0 for a point that is far outside.
    bool Contains(Vec3 point, float* zDot = nullptr) const;

private:
    Mat4 worldToLocal;
    Vec3 origin;
    Vec3 size; ///< Halved.
    bool is2D;
};

} // namespace Marovane::Loitering
