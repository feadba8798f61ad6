#pragma once

#include <memory>

namespace Marovane {

/// The condition under which an FSMMachine moves to another state.
class IFSMTransition {
public:
    virtual ~IFSMTransition() = default;

    /// Asked in every pass, so up to sixteen times a frame. It may have side effects.
    virtual bool ShouldTransition() = 0;

    /// Called once a state-to-state transition has been taken, so that a one-shot can reset itself.
    /// An any-state transition never gets this call and must clear itself in ShouldTransition.
    virtual void PassThrough() {}

    virtual void Destroy() {}
};

using FSMTransitionPtr = std::shared_ptr<IFSMTransition>;

} // namespace Marovane
