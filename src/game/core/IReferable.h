#pragma once

#include "engine/base/Handle.h"

namespace Marovane {

/// The base of the interfaces that scene objects implement. Whoever keeps one does so by Handle, and may
/// ask it for its other interfaces. Derive from it virtually.
class IReferable : public virtual Trackable {
public:
    virtual ~IReferable() = default;
};

} // namespace Marovane
