#pragma once

#include "game/contracts/world/IGameTime.h"

#include <optional>
#include <vector>

namespace Marovane::World {

/// One part of the day.
struct Phase {
    Ref<DayCyclePhaseDefinition> phase; ///< An entry without one is passed over.
    float duration = 0.0f;              ///< In seconds of game time.

    static void Describe(TypeBuilder<Phase>& type);
};

/// A span of game time that can be paused, and used up from its start.
class TimePassed {
public:
    TimePassed();

    /// A pause is taken out only once it has ended.
    float Elapsed() const;

    void Pause();
    void Resume();
    void Reset();
    void Consume(float amount) { epoch += amount; }

private:
    float epoch;
    std::optional<float> pausedEpoch;
};

/// Goes round a list of phases as game time passes.
class PhaseCycler {
public:
    /// How many rounds of the list one update may catch up.
    static constexpr int MaxCycles = 2;

    explicit PhaseCycler(std::vector<Phase> phases);

    /// Invalid when no entry has a definition.
    DayCyclePhaseId Current() const;

    void SetPaused(bool value);
    void Update();
    /// Starts the next phase now.
    void Skip();

private:
    std::vector<Phase> phases; ///< Only those with a definition.
    std::size_t currentIndex = 0;
    TimePassed timePassed;
    bool isPaused = false;
};

} // namespace Marovane::World
