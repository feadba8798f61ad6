/*
 * Smooths the four components of a rotation separately, then brings the result and the velocity
 * back to the unit sphere.
 */
#include "game/core/util/QuaternionUtil.h"

#include "engine/base/Time.h"

namespace Marovane {

Quat QuaternionUtil::SmoothDamp(Quat rotation, Quat target, Vec4& velocity, float smoothTime) {
    // While game time stands still, the velocity is kept for when it moves again.
    if (Time::Delta() <= 0.0f)
        return rotation;

    const Vec4 from(rotation.x, rotation.y, rotation.z, rotation.w);
    // A quaternion and its negative are the same rotation. From (0, 0, 0, 1) to (0, 0, 0, -1) the
    // dot product is -1, so the target flips and nothing turns.
    Vec4 to(target.x, target.y, target.z, target.w);
    if (glm::dot(from, to) <= 0.0f)
        to = -to;

    Vec4 result;
    for (int i = 0; i < Vec4::length(); ++i)
        result[i] = Engine::SmoothDamp(from[i], to[i], velocity[i], smoothTime, Time::Delta());

    constexpr float shortestLength = 0.00001f;
    const float length = glm::length(result);
    result = length > shortestLength ? result / length : Vec4(0.0f);

    // Only the velocity along the unit sphere turns anything; the rest would build up unseen.
    velocity -= result * glm::dot(velocity, result);
    // Quat takes w first, whereas the vectors above keep it last.
    return Quat(result.w, result.x, result.y, result.z);
}

} // namespace Marovane
