#pragma once

#include "engine/base/Event.h"
#include "game/core/IdentityAsset.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

struct DayCyclePhaseId : Identifier<DayCyclePhaseId> {
    using Identifier::Identifier;
};

class DayCyclePhaseDefinition : public IdentityAsset<DayCyclePhaseId> {};

/// The clock of the day's phases.
class IGameTime {
public:
    virtual ~IGameTime() = default;

    /// Raised with the new phase, as soon as CurrentPhase has changed.
    Event<DayCyclePhaseId> onPhaseChanged;

    virtual DayCyclePhaseId CurrentPhase() const = 0;
    virtual void SkipToNextPhase() = 0;

    /// Holds the world on a phase until the matching pop.
    virtual void PushFixedState(DayCyclePhaseId phase) = 0;
    virtual void PopFixedState(DayCyclePhaseId phase) = 0;
};

class DefaultGameTime : public IGameTime {
public:
    DayCyclePhaseId CurrentPhase() const override { return {}; }
    void SkipToNextPhase() override {}
    void PushFixedState(DayCyclePhaseId) override {}
    void PopFixedState(DayCyclePhaseId) override {}
};

class GameTimeAlias final : public StatefulAlias<IGameTime, DefaultGameTime, &IGameTime::onPhaseChanged> {
public:
    DayCyclePhaseId CurrentPhase() const override { return Instance().CurrentPhase(); }
    void SkipToNextPhase() override { Instance().SkipToNextPhase(); }
    void PushFixedState(DayCyclePhaseId phase) override { Instance().PushFixedState(phase); }
    void PopFixedState(DayCyclePhaseId phase) override { Instance().PopFixedState(phase); }
};

} // namespace Marovane
