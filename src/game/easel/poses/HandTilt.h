#pragma once

#include "engine/base/Time.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Easel {

/// How a painting hand tilts towards where it reaches, and trembles a little.
struct HandTilt {
    Vec2 maxAngles{0.0f}; ///< Degrees about x and y for a full lean.
    float wiggleSpeed = 1.0f;
    float wiggleAmplitude = 1.0f; ///< In degrees.

    static void Describe(TypeBuilder<HandTilt>& type) {
        type.Field("maxAngles", &HandTilt::maxAngles);
        type.Field("wiggleSpeed", &HandTilt::wiggleSpeed);
        type.Field("wiggleAmplitude", &HandTilt::wiggleAmplitude);
    }

    Vec3 EulerAngles(Vec2 lean) const {
        constexpr float restYaw = 20.0f;
        const float phase = Time::Now() * wiggleSpeed;
        const Vec2 wiggle =
            (2.0f * Vec2(PerlinNoise(phase, 0.0f), PerlinNoise(0.0f, phase)) - 1.0f) * wiggleAmplitude;
        return {wiggle.x - lean.y * maxAngles.x, wiggle.y + lean.x * maxAngles.y + restYaw, 0.0f};
    }
};

} // namespace Marovane::Easel
