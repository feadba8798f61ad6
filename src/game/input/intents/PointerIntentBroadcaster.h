#pragma once

#include "game/input/intents/StyleIntentBroadcaster.h"

namespace Marovane::InputManagement {

/// What touching and clicking share: a ray through the pointer, a destination that follows a held press, and
/// a stop when a long one ends.
class PointerIntentBroadcaster : public StyleIntentBroadcaster {
public:
    /// The pointer goes through the colliders of this object and its children, as through the walker's own
    /// body, which stands between the camera and whoever it has just talked to.
    void SeeThrough(Transform& body) { seenThrough = &body; }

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
    bool IsSeenThrough(const Collider& collider) const;

    int lastPressFrame = 0;
    Handle<Transform> seenThrough;
};

} // namespace Marovane::InputManagement
