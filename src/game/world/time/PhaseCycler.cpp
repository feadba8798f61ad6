/*
 * Turns passing game time into a place in a list of phases, by moving a start time forward past
 * each pause and each finished phase.
 */
#include "game/world/time/PhaseCycler.h"

#include "engine/base/Time.h"

namespace Marovane::World {

void Phase::Describe(TypeBuilder<Phase>& type) {
    type.Field("phase", &Phase::phase);
    type.Field("duration", &Phase::duration);
}

TimePassed::TimePassed() : epoch(Time::Now()) {}

float TimePassed::Elapsed() const {
    return Time::Now() - epoch;
}

void TimePassed::Pause() {
    // The clock repeats this in each frame of a pause: the pause so far is taken out and a new one
    // begins.
    Resume();
    pausedEpoch = Time::Now();
}

void TimePassed::Resume() {
    if (pausedEpoch)
        epoch += Time::Now() - *pausedEpoch;
    pausedEpoch.reset();
}

void TimePassed::Reset() {
    epoch = Time::Now();
    if (pausedEpoch)
        pausedEpoch = epoch;
}

PhaseCycler::PhaseCycler(std::vector<Phase> authored) : phases(std::move(authored)) {
    std::erase_if(phases, [](const Phase& entry) { return !entry.phase; });
}

DayCyclePhaseId PhaseCycler::Current() const {
    return phases.empty() ? DayCyclePhaseId::Invalid() : phases[currentIndex].phase->Id();
}

void PhaseCycler::SetPaused(bool value) {
    isPaused = value;
    if (isPaused)
        timePassed.Pause();
    else
        timePassed.Resume();
}

void PhaseCycler::Update() {
    if (isPaused)
        return;

    // The bound ends the loop even when every duration is 0, where consuming changes nothing;
    // three phases allow 6 steps.
    for (std::size_t step = 0; step < phases.size() * MaxCycles; ++step) {
        const float duration = phases[currentIndex].duration;
        if (timePassed.Elapsed() <= duration)
            return;

        // The overrun counts for the next phase: 12 seconds of a 10-second phase leave 2.
        timePassed.Consume(duration);
        currentIndex = (currentIndex + 1) % phases.size();
    }
}

void PhaseCycler::Skip() {
    timePassed.Reset();
    if (!phases.empty())
        currentIndex = (currentIndex + 1) % phases.size();
}

} // namespace Marovane::World
