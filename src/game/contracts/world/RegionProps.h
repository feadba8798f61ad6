#pragma once

#include "game/core/IReferable.h"

// What a region's effects need to know of the props in it.

namespace Marovane {

/// A looping sound at a place.
class ILoopPlayer : public virtual IReferable {
public:
    /// Whether it waits for a region to start it.
    virtual bool IsRegionBound() const = 0;
    virtual void StartSound() = 0;
    virtual void StopSound() = 0;
};

} // namespace Marovane
