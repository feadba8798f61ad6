#pragma once

namespace Engine {

/// In begins gently and Out ends gently. Back overshoots once; Elastic and Bounce do so several times.
enum class Ease {
    Linear,
    Step, ///< Stays at the start until the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// How far along something is after a share of its time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float share);

} // namespace Engine
