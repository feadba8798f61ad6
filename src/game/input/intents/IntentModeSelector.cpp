/*
 * Weighs every candidate afresh on each poll, and answers with a broadcaster only when the winner
 * differs from the current one and is heavy enough.
 */
#include "game/input/intents/IntentModeSelector.h"

#include <algorithm>

namespace Marovane::InputManagement {

float WeightedIntentBroadcaster::CalculateWeight() {
    float weight = 0.0f;
    for (const InputControl* control : controls)
        weight = std::max(weight, control->Magnitude());
    return weight;
}

IIntentBroadcaster* IntentModeSelector::Poll() {
    IWeightedIntent* best = nullptr;
    float bestWeight = 0.0f;
    for (IWeightedIntent* candidate : broadcasters) {
        const float weight = candidate->CalculateWeight();
        if (!best || weight > bestWeight) {
            best = candidate;
            bestWeight = weight;
        }
    }

    // A winner of 0.3 against a required 0.5 changes nothing, and the current candidate stays.
    if (!best || best == current || bestWeight < requiredActuationToSwap)
        return nullptr;

    current = best;
    return &best->Broadcaster();
}

} // namespace Marovane::InputManagement
