/*
 * Each add or remove changes the list kept here and is then repeated on the borrower, if there is
 * one, so that a borrower stays in step with later changes. LendListenersTo moves the whole set
 * from the previous borrower to a new one. It walks the lists through ForEachIntent, which pairs
 * each with the interface methods that add to it and remove from it.
 */
#include "game/input/intents/IntentBroadcaster.h"

namespace Marovane::InputManagement {

// The entry is kept here even without a borrower, since a later LendListenersTo reads it from this
// list.
void IntentBroadcaster::AddWantMoveToDestinationListener(const OnWantMoveToDestination& callback,
                                                         int priority) {
    onWantMoveDestinationListeners.Add(callback, priority);
    if (borrower)
        borrower->AddWantMoveToDestinationListener(callback, priority);
}

// The borrower holds an entry of its own, so removing only the one here would leave the callback
// subscribed there.
void IntentBroadcaster::RemoveWantMoveToDestinationListener(const OnWantMoveToDestination& callback) {
    onWantMoveDestinationListeners.Remove(callback);
    if (borrower)
        borrower->RemoveWantMoveToDestinationListener(callback);
}

void IntentBroadcaster::AddWantInteractListener(const OnWantInteract& callback, int priority) {
    onWantInteractListeners.Add(callback, priority);
    if (borrower)
        borrower->AddWantInteractListener(callback, priority);
}

void IntentBroadcaster::RemoveWantInteractListener(const OnWantInteract& callback) {
    onWantInteractListeners.Remove(callback);
    if (borrower)
        borrower->RemoveWantInteractListener(callback);
}

void IntentBroadcaster::AddWantMoveDirectionListener(const OnWantMoveDirection& callback, int priority) {
    onWantMoveDirectionListeners.Add(callback, priority);
    if (borrower)
        borrower->AddWantMoveDirectionListener(callback, priority);
}

void IntentBroadcaster::RemoveWantMoveDirectionListener(const OnWantMoveDirection& callback) {
    onWantMoveDirectionListeners.Remove(callback);
    if (borrower)
        borrower->RemoveWantMoveDirectionListener(callback);
}

void IntentBroadcaster::AddWantStopListener(const OnWantStop& callback, int priority) {
    onWantStopListeners.Add(callback, priority);
    if (borrower)
        borrower->AddWantStopListener(callback, priority);
}

void IntentBroadcaster::RemoveWantStopListener(const OnWantStop& callback) {
    onWantStopListeners.Remove(callback);
    if (borrower)
        borrower->RemoveWantStopListener(callback);
}

void IntentBroadcaster::AddWantScanListener(const OnWantScan& callback, int priority) {
    onWantScanListeners.Add(callback, priority);
    if (borrower)
        borrower->AddWantScanListener(callback, priority);
}

void IntentBroadcaster::RemoveWantScanListener(const OnWantScan& callback) {
    onWantScanListeners.Remove(callback);
    if (borrower)
        borrower->RemoveWantScanListener(callback);
}

// The lists hold different delegate types, so the visitor has to be generic and is instantiated
// for each. The method pointers name the interface, which lets the calls reach whatever class the
// borrower has. An intent left out here would not be handed over on a swap.
template<class Visitor>
void IntentBroadcaster::ForEachIntent(Visitor visit) {
    using Target = IIntentBroadcaster;
    visit(onWantMoveDestinationListeners, &Target::AddWantMoveToDestinationListener,
          &Target::RemoveWantMoveToDestinationListener);
    visit(onWantInteractListeners, &Target::AddWantInteractListener, &Target::RemoveWantInteractListener);
    visit(onWantMoveDirectionListeners, &Target::AddWantMoveDirectionListener,
          &Target::RemoveWantMoveDirectionListener);
    visit(onWantStopListeners, &Target::AddWantStopListener, &Target::RemoveWantStopListener);
    visit(onWantScanListeners, &Target::AddWantScanListener, &Target::RemoveWantScanListener);
}

// Only entries listed here are moved, so listeners that a target got from elsewhere stay
// untouched.
void IntentBroadcaster::LendListenersTo(IIntentBroadcaster& target) {
    ForEachIntent([&](const auto& listeners, auto add, auto remove) {
        for (const auto& entry : listeners.Entries()) {
            // Null on the first loan or once the previous borrower is destroyed, when there is
            // nothing to take back. Removing before adding also means that lending again to the
            // same target takes each entry off before it is put back.
            if (IIntentBroadcaster* previous = borrower.Get())
                (previous->*remove)(entry.callback);
            (target.*add)(entry.callback, entry.priority);
        }
    });
    // Set only after the walk, which still needs the previous borrower for its removals.
    borrower = &target;
}

} // namespace Marovane::InputManagement
