#pragma once

#include <memory>
#include <string>

namespace Marovane {

/// One state of an FSMMachine. States are shared between the machine and whoever built them, so a
/// state must not hold its own machine, or the machine's owner, by shared pointer.
class IFSMState {
public:
    virtual ~IFSMState() = default;

    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update(float /*delta*/) {}

    /// Final clean-up. No Exit comes before it unless the owner disabled the machine first.
    virtual void Destroy() {}

    /// For debugging: the name of the state's type, unless it has a better one.
    virtual std::string ToString() const;
};

using FSMStatePtr = std::shared_ptr<IFSMState>;

} // namespace Marovane
