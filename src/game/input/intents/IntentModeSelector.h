#pragma once

#include "engine/input/InputControl.h"
#include "game/input/intents/IIntentBroadcaster.h"

#include <vector>

namespace Marovane::InputManagement {

/// Offers a broadcaster with the weight of the most actuated of some controls. Both must outlive it.
class WeightedIntentBroadcaster final : public IWeightedIntent {
public:
    WeightedIntentBroadcaster(IIntentBroadcaster& broadcaster, std::vector<const InputControl*> controls)
        : broadcaster(broadcaster), controls(std::move(controls)) {}

    IIntentBroadcaster& Broadcaster() override { return broadcaster; }
    float CalculateWeight() override;

private:
    IIntentBroadcaster& broadcaster;
    std::vector<const InputControl*> controls;
};

class IIntentModeSelector {
public:
    virtual ~IIntentModeSelector() = default;

    /// The broadcaster to change to, or null to stay.
    virtual IIntentBroadcaster* Poll() = 0;
};

/// Picks the heaviest candidate, the earlier of equals, once it weighs enough. The candidates must outlive
/// it.
class IntentModeSelector final : public IIntentModeSelector {
public:
    IntentModeSelector(float requiredActuationToSwap, std::vector<IWeightedIntent*> broadcasters)
        : requiredActuationToSwap(requiredActuationToSwap), broadcasters(std::move(broadcasters)) {}

    IIntentBroadcaster* Poll() override;

private:
    float requiredActuationToSwap;
    std::vector<IWeightedIntent*> broadcasters;
    IWeightedIntent* current = nullptr;
};

} // namespace Marovane::InputManagement
