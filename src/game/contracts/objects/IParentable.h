#pragma once

#include "game/core/IReferable.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Marovane {

/// Something that can be hung under a transform: a screen, or a spawned item.
class IParentable : public virtual IReferable {
public:
    /// A visual duplicate, owned by the scene, or null when it cannot be copied.
    virtual IParentable* TryDuplicate() { return nullptr; }

    /// Null moves it to the top of the scene.
    virtual void SetParent(Transform* parent) = 0;
};

} // namespace Marovane
