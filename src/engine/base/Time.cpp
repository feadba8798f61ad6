/*
 * Keeps one shared set of clocks that the frame loop advances and the other functions read.
 * BeginFrame has to come first in a frame, then NextFixedStep again and again until it answers
 * false, because the new game time decides how many steps are due. While a step is open, Now and
 * Delta answer from the fixed clock instead of the frame's. WallSeconds and the calendar clock
 * stand apart from all this.
 */
#include "engine/base/Time.h"

#include "engine/base/Global.h"

#include <algorithm>

namespace Engine::Time {
namespace {

using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t fileTimeOf1970 = 116'444'736'000'000'000;

/// Sums are kept in doubles, since floats would drift over a long game.
struct Clocks {
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    double game = 0.0;
    double unscaled = 0.0;
    double fixed = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    int frame = 0;
    bool inFixedStep = false;
    std::function<UtcTime()> utc = [] { return std::chrono::system_clock::now(); };
};

} // namespace

float Now() {
    return static_cast<float>(PreciseNow());
}

double PreciseNow() {
    const Clocks& clocks = Global<Clocks>();
    return clocks.inFixedStep ? clocks.fixed : clocks.game;
}

float Delta() {
    const Clocks& clocks = Global<Clocks>();
    return clocks.inFixedStep ? fixedStep : clocks.delta;
}

float UnscaledNow() {
    return static_cast<float>(Global<Clocks>().unscaled);
}

float UnscaledDelta() {
    return Global<Clocks>().unscaledDelta;
}

float FixedNow() {
    return static_cast<float>(Global<Clocks>().fixed);
}

int FrameCount() {
    return Global<Clocks>().frame;
}

float Scale() {
    return Global<Clocks>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, and so does a NaN, since std::max keeps its first argument when
    // the comparison fails.
    Global<Clocks>().scale = std::max(0.0f, scale);
}

double WallSeconds() {
    // Counting starts at the first call, not at program start.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

UtcTime UtcNow() {
    return Global<Clocks>().utc();
}

void SetUtcClock(std::function<UtcTime()> clock) {
    Global<Clocks>().utc = std::move(clock);
}

std::int64_t ToFileTime(UtcTime time) {
    return std::chrono::duration_cast<FileTicks>(time.time_since_epoch()).count() + fileTimeOf1970;
}

UtcTime FromFileTime(std::int64_t fileTime) {
    // The clamp comes before the subtraction, which would overflow for a file time near the lowest
    // 64-bit value.
    const std::int64_t held = std::clamp(fileTime, ToFileTime(UtcTime::min()), ToFileTime(UtcTime::max()));
    return UtcTime(FileTicks(held - fileTimeOf1970));
}

void BeginFrame(double elapsedSeconds) {
    Clocks& clocks = Global<Clocks>();
    // The limit applies before the scale: 0.5 s at scale 0.5 adds about 0.167 s of game time,
    // while unscaled time takes the full 0.5 s.
    const double scaled = std::min<double>(elapsedSeconds, maxDelta) * clocks.scale;

    ++clocks.frame;
    clocks.game += scaled;
    clocks.unscaled += elapsedSeconds;
    clocks.delta = static_cast<float>(scaled);
    clocks.unscaledDelta = static_cast<float>(elapsedSeconds);
}

bool NextFixedStep() {
    Clocks& clocks = Global<Clocks>();
    // Fixed time never passes game time. From fixed 1.00 and game 1.05, two calls enter steps at
    // 1.02 and 1.04, and the third answers false, leaving the remaining 0.01 s for a later frame.
    clocks.inFixedStep = clocks.fixed + fixedStep <= clocks.game;
    if (clocks.inFixedStep)
        clocks.fixed += fixedStep;
    return clocks.inFixedStep;
}

} // namespace Engine::Time
