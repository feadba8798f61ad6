#pragma once

#include "game/input/PriorityEventList.h"
#include "game/input/intents/IIntentBroadcaster.h"

namespace Marovane::InputManagement {

/// Keeps the five listener lists of a broadcaster.
class IntentBroadcaster : public IIntentBroadcaster {
public:
    void AddWantInteractListener(const OnWantInteract& callback, int priority) override;
    void RemoveWantInteractListener(const OnWantInteract& callback) override;
    void AddWantMoveToDestinationListener(const OnWantMoveToDestination& callback, int priority) override;
    void RemoveWantMoveToDestinationListener(const OnWantMoveToDestination& callback) override;
    void AddWantMoveDirectionListener(const OnWantMoveDirection& callback, int priority) override;
    void RemoveWantMoveDirectionListener(const OnWantMoveDirection& callback) override;
    void AddWantStopListener(const OnWantStop& callback, int priority) override;
    void RemoveWantStopListener(const OnWantStop& callback) override;
    void AddWantScanListener(const OnWantScan& callback, int priority) override;
    void RemoveWantScanListener(const OnWantScan& callback) override;

protected:
    /// From now on `target` has every listener of this broadcaster too, and the previous target has none.
    /// Listeners of equal priority that are handed over here end up in reverse order.
    void LendListenersTo(IIntentBroadcaster& target);

    PriorityEventList<OnWantMoveToDestination> onWantMoveDestinationListeners{4};
    PriorityEventList<OnWantInteract> onWantInteractListeners{4};
    PriorityEventList<OnWantMoveDirection> onWantMoveDirectionListeners{4};
    PriorityEventList<OnWantStop> onWantStopListeners{4};
    PriorityEventList<OnWantScan> onWantScanListeners{4};

private:
    template<class Visitor>
    void ForEachIntent(Visitor visit);

    Handle<IIntentBroadcaster> borrower;
};

} // namespace Marovane::InputManagement
