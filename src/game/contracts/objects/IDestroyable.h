#pragma once

#include "game/core/IReferable.h"

namespace Marovane {

class IDestroyable : public virtual IReferable {
public:
    /// Removes the object: its scene object, or its resources if it has none.
    virtual void Destroy() = 0;
};

} // namespace Marovane
