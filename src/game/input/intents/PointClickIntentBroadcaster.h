#pragma once

#include "game/input/intents/PointerIntentBroadcaster.h"

namespace Marovane::InputManagement {

/// The style of a mouse or pen: what the pointer is over is the target, a click uses it, and holding the
/// button over the ground walks toward the pointer.
class PointClickIntentBroadcaster final : public PointerIntentBroadcaster {
public:
    PointClickIntentBroadcaster(IPlayerInput& playerInput, int priority)
        : PointerIntentBroadcaster(playerInput, priority, ActuationScheme::PointClick) {}

    IntentMode ActiveMode() const override { return IntentMode::PointClick; }
    void Update() override;
};

} // namespace Marovane::InputManagement
