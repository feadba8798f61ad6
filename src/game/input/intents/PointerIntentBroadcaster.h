#pragma once

#include "engine/physics/RaycastHit.h"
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

    /// None without a cursor position or a hit. What is drawn under the pointer: the first collider that the ray
    /// meets, unless it meets it only outside what is drawn of an interactable, with another one drawn behind.
    std::optional<Pointed> Point() const;

    void NotePress();
    void WalkTo(Vec3 destination);
    void StopIfLongPressEnded();

private:
    /// Along the ray, past the walker's own body.
    std::optional<RaycastHit> FirstHit(Ray ray) const;
    bool IsSeenThrough(const Collider& collider) const;

    int lastPressFrame = 0;
    Handle<Transform> seenThrough;
};

} // namespace Marovane::InputManagement
