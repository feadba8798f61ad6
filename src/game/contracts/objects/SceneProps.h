#pragma once

#include "game/core/IReferable.h"

namespace Marovane {

// What quests and regions may do to the props of a scene.

class IOpenableDoor : public virtual IReferable {
public:
    virtual bool IsLocked() const = 0;
    virtual void LockDoor() = 0;
    virtual void UnlockDoor() = 0;

    /// Does nothing while the door is locked.
    virtual void Open() = 0;
    virtual void Close() = 0;
};

class IBlendShapeInterpolation : public virtual IReferable {
public:
    /// Blends towards the last shape, or back to the first.
    virtual void SetInterpolated(bool isInterpolated) = 0;
};

/// A house that rises to show what is inside.
class ILiftHouse : public virtual IReferable {
public:
    virtual void SetLiftState(bool isLifted) = 0;
};

} // namespace Marovane
