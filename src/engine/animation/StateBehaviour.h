#pragma once

#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

class Animator;

/// Code attached to a state of a controller. Every animator has its own copy of each.
///
/// When a transition begins, the old state is left and then the new one entered. Switching the animator's
/// object off leaves its states too.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}

    /// The animator is being destroyed, or is changing its controller.
    virtual void OnDestroy(Animator&) {}
};

} // namespace Engine
