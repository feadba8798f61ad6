#pragma once

#include "game/input/intents/IntentBroadcaster.h"
#include "game/input/intents/IntentModeSelector.h"

#include <memory>

namespace Marovane::InputManagement {

/// Stands for whichever broadcaster is inside it, so that listeners subscribe once. It starts empty and
/// disabled, and keeps listeners and its enabled state until a broadcaster arrives.
class SwappableIntentBroadcaster : public IntentBroadcaster {
public:
    IntentMode ActiveMode() const override;

    void Update() override;
    void Enable() override;
    void Disable() override;

    /// The old one is disabled while it still has the listeners, the new one enabled once it has them.
    void SwapTo(IIntentBroadcaster& newBroadcaster);

private:
    Handle<IIntentBroadcaster> broadcaster;
    bool enabled = false;
};

/// Follows the player from style to style: each update it swaps to what the selector picks.
class ControlSchemeMappedIntentBroadcaster final : public SwappableIntentBroadcaster {
public:
    explicit ControlSchemeMappedIntentBroadcaster(std::unique_ptr<IIntentModeSelector> intentModeSelector)
        : intentModeSelector(std::move(intentModeSelector)) {}

    void Update() override;

private:
    std::unique_ptr<IIntentModeSelector> intentModeSelector;
};

} // namespace Marovane::InputManagement
