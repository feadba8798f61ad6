/*
 * Checks stopwatches, a delay state and damped rotation against a clock that moves only when a
 * test begins a frame. Elapsed times can therefore be worked out by adding up the seconds passed.
 */
#include "engine/base/Rotation.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/util/QuaternionUtil.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using Timing = EngineTest;

constexpr float tolerance = 0.0001f;

void Pass(int seconds) {
    // Four frames of 0.25 make one second, a step that binary floating point holds exactly.
    for (int frame = 0; frame < seconds * 4; ++frame)
        Time::BeginFrame(0.25);
}

TEST_F(Timing, APauseFreezesAStopwatchThroughFurtherPausesResetsAndSeeks) {
    Pass(8);
    // It starts at 2 and runs for 2 before the pause, giving 4. The second pause must not move the
    // moment at which it was frozen.
    Stopwatch stopwatch = Stopwatch::Create(2.0f);
    Pass(2);
    stopwatch.Pause();
    Pass(2);
    stopwatch.Pause();
    Pass(2);
    EXPECT_NEAR(stopwatch.Elapsed(), 4.0f, tolerance);

    stopwatch.Seek(-10.0f);
    EXPECT_NEAR(stopwatch.Elapsed(), 0.0f, tolerance);
    // Reset and Seek give 5 + 2 = 7 but do not end the pause, so the next second is not counted.
    // Negative results stop at 0.
    stopwatch.Reset(5.0f);
    stopwatch.Seek(2.0f);
    Pass(1);
    EXPECT_NEAR(stopwatch.Elapsed(), 7.0f, tolerance);

    stopwatch.Resume();
    Pass(1);
    EXPECT_NEAR(stopwatch.Elapsed(), 8.0f, tolerance);
    stopwatch.Reset(-3.0f);
    EXPECT_NEAR(stopwatch.Elapsed(), 0.0f, tolerance);
}

TEST_F(Timing, OnlyTheUnscaledStopwatchRunsWhileGameTimeStands) {
    Pass(1);
    const Stopwatch game = Stopwatch::Create();
    const UnscaledStopwatch real = UnscaledStopwatch::Create();
    Time::SetScale(0.0f);
    Pass(3);

    EXPECT_NEAR(game.Elapsed(), 0.0f, tolerance);
    EXPECT_NEAR(real.Elapsed(), 3.0f, tolerance);
    EXPECT_NEAR(Stopwatch().Elapsed(), Time::Now(), tolerance);
}

TEST_F(Timing, EachEntryStartsADelayStateAfresh) {
    // One second before the exit and five outside do not add up: after entering again, 1 is short
    // of 1.9 and 2 is past it.
    DelayState delay(1.9f);
    delay.Enter();
    Pass(1);
    delay.Exit();
    Pass(5);
    EXPECT_FALSE(delay.IsDone());

    delay.Enter();
    Pass(1);
    EXPECT_FALSE(delay.IsDone());
    Pass(1);
    EXPECT_TRUE(delay.IsDone());
}

TEST_F(Timing, ADampedRotationArrivesTheShortWayRound) {
    const Quat target = AngleAxis(40.0f, Axis::up);
    Quat rotation = noRotation;
    Vec4 velocity(0.0f);
    for (int frame = 0; frame < 120; ++frame) {
        Time::BeginFrame(1.0 / 60);
        // The negated quaternion stands for the same rotation, but blending towards it unadjusted
        // would turn the long way and push the angle past 40. The velocity is carried from frame
        // to frame, and 120 frames make 2 seconds, ten times the smoothing time.
        rotation = QuaternionUtil::SmoothDamp(rotation, -target, velocity, 0.2f);
        ASSERT_LT(AngleBetween(rotation, target), 40.0f);
    }
    EXPECT_LT(AngleBetween(rotation, target), 0.1f);
}

} // namespace
} // namespace Marovane
