#pragma once

#include "engine/base/Math.h"

namespace Marovane {

namespace QuaternionUtil {

/// Moves a rotation towards a target like a damped spring, the short way round, by this frame's game time.
/// The caller keeps `velocity`, all zero at first, between calls.
Quat SmoothDamp(Quat rotation, Quat target, Vec4& velocity, float smoothTime);

} // namespace QuaternionUtil

} // namespace Marovane
