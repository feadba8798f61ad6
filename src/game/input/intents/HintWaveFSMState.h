#pragma once

#include "game/contracts/actors/IActorMotor.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/fsm/StockTransitions.h"
#include "game/core/timing/Stopwatch.h"

#include <memory>
#include <vector>

namespace Marovane::InputManagement {

/// A wave that widens around the character and makes each interactable beep as it passes, nearest first.
class HintWaveFSMState final : public IFSMState {
public:
    using Trigger = std::shared_ptr<TriggerableTransition>;

    /// Whether the interactable takes part in a wave that starts at `origin`.
    using Filter = bool (*)(const IInteractable& interactable, Vec3 origin);

    /// `transition` is set once the wave has reached `radius`, after `duration` game seconds, which must be
    /// positive. `resetTransition` is cleared on exit, so that a scan asked for meanwhile starts no new wave.
    HintWaveFSMState(IActorMotor& source, float radius, float duration, Trigger transition,
                     Trigger resetTransition, Filter filter = nullptr);

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    struct Target {
        Handle<IInteractable> interactable;
        float distance;
    };

    Handle<IActorMotor> source;
    float radius;
    float duration;
    Trigger transition;
    Trigger resetTransition;
    Filter filter;

    Stopwatch stopwatch = Stopwatch::Create();
    std::vector<Target> emitList;
    std::size_t nextToBeep = 0;
};

} // namespace Marovane::InputManagement
