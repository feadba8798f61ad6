#pragma once

#include "engine/base/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Marovane {

/// A timer that is polled: a plain value, which reads its clock whenever it is asked.
/// One that was never created is running, and has been since the clock read 0.
template<float (*Now)()>
class BasicStopwatch {
public:
    static BasicStopwatch Create(float startElapsed = 0.0f) {
        BasicStopwatch stopwatch;
        stopwatch.epoch = Now() - startElapsed;
        return stopwatch;
    }

    /// In seconds.
    float Elapsed() const { return Reading() - epoch; }

    /// A pause while the clock reads exactly 0 is not recorded.
    void Pause() { pausedEpoch = Reading(); }

    void Resume() {
        epoch += Now() - Reading();
        pausedEpoch = 0.0f;
    }

    /// Sets the elapsed time, to 0 at the least. A pause stays in force.
    void Reset(float startFrom = 0.0f) { epoch = Reading() - std::max(startFrom, 0.0f); }

    /// Moves the elapsed time forward or back, to 0 at the least. A pause stays in force.
    void Seek(float amount) { epoch = std::min(epoch - amount, Reading()); }

    std::string ToString() const { return fmt::format("({}:F2)", Elapsed()); }

private:
    float Reading() const { return pausedEpoch > 0.0f ? pausedEpoch : Now(); }

    float epoch = 0.0f;       ///< The clock's reading at which no time had elapsed.
    float pausedEpoch = 0.0f; ///< Its reading at the pause; 0 while running.
};

/// Stands still while game time does.
using Stopwatch = BasicStopwatch<Time::Now>;

/// Counts real seconds.
using UnscaledStopwatch = BasicStopwatch<Time::UnscaledNow>;

} // namespace Marovane
