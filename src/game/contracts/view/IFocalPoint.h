#pragma once

#include "engine/base/Math.h"
#include "game/core/IReferable.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Marovane {

/// What cameras follow and look at.
class IFocalPoint : public virtual IReferable {
public:
    virtual Vec3 Position() const = 0;
    virtual Transform* LookAtTransform() = 0;
    virtual Transform* FollowTransform() = 0;
};

} // namespace Marovane
