#pragma once

#include "game/core/injection/InjectBehaviour.h"
#include "game/world/time/PhaseCycler.h"

namespace Marovane::World {

/// The scene's clock. It is not saved: every session begins with the first phase, which is announced in the
/// clock's first frame.
class MonoGameTime final : public InjectBehaviour, public IGameTime {
public:
    std::vector<Phase> phases;
    bool pauseTimeDuringFixedState = false;

    static void Describe(TypeBuilder<MonoGameTime>& type);

    DayCyclePhaseId CurrentPhase() const override { return currentPhase; }
    void SkipToNextPhase() override;
    void PushFixedState(DayCyclePhaseId phase) override;
    void PopFixedState(DayCyclePhaseId phase) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IGameTime>(this); }
    void OnCreate() override { phaseCycler.emplace(phases); }
    void OnUpdate() override;

    void Refresh();

    DayCyclePhaseId currentPhase;
    std::vector<DayCyclePhaseId> forcedPhases; ///< The last one holds.
    std::optional<PhaseCycler> phaseCycler;
};

} // namespace Marovane::World
