#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

/// The game's clocks, in seconds since the start. They stand still within a frame.
namespace Engine::Time {

inline constexpr float fixedStep = 0.02f;

/// A longer frame slows the game down rather than making it jump.
inline constexpr float maxDelta = 1.0f / 3.0f;

/// Game time, which follows Scale(). Inside a fixed step these are that step's time and length.
float Now();
float Delta();

/// Game time as the clock keeps it, for what must keep its fractions of a second over hours of play.
double PreciseNow();

/// Time that goes on while the game is paused.
float UnscaledNow();
float UnscaledDelta();

/// The game time of the latest fixed step.
float FixedNow();
int FrameCount();

float Scale();
void SetScale(float scale);

/// The one clock that moves within a frame. It is for timings in the log; play must not depend on it.
double WallSeconds();

using UtcTime = std::chrono::system_clock::time_point;

UtcTime UtcNow();

/// Replaces the calendar clock for the rest of this run.
void SetUtcClock(std::function<UtcTime()> clock);

/// A file time counts 100 ns ticks since 1601.
std::int64_t ToFileTime(UtcTime time);

/// Saturates at the limits of UtcTime.
UtcTime FromFileTime(std::int64_t fileTime);

// For the frame loop.
void BeginFrame(double elapsedSeconds);

/// Enters the next fixed step that is due, or leaves the last one and answers false.
bool NextFixedStep();

} // namespace Engine::Time
