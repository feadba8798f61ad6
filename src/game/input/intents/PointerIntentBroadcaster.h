#pragma once

#include "game/input/intents/StyleIntentBroadcaster.h"

namespace Marovane::InputManagement {

/// What touching and clicking share: a ray through the pointer, a destination that follows a held press, and
/// a stop when a long one ends.
class PointerIntentBroadcaster : public StyleIntentBroadcaster {
protected:
    struct Pointed {
        Vec3 point;
        IInteractable* interactable; ///< Null for plain ground.

        bool IsUsable() const { return interactable && interactable->IsInteractable(); }
    };

    using StyleIntentBroadcaster::StyleIntentBroadcaster;

    /// None without a cursor position or a hit.
    std::optional<Pointed> Point() const;

    void NotePress();
    void WalkTo(Vec3 destination);
    void StopIfLongPressEnded();

private:
    int lastPressFrame = 0;
};

} // namespace Marovane::InputManagement
