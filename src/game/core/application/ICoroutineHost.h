#pragma once

#include "engine/base/Routine.h"
#include "game/core/injection/Alias.h"

#include <stdexcept>

namespace Marovane {

/// Runs routines for code that is not a component. The host outlives scenes, so a routine must hold
/// scene objects by Handle and test them after every wait.
class ICoroutineHost {
public:
    virtual ~ICoroutineHost() = default;

    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(RoutineHandle handle) = 0;
};

/// Refuses: a routine that silently never ran would leave its caller waiting for ever.
class DefaultCoroutineHost : public ICoroutineHost {
public:
    RoutineHandle StartCoroutine(Routine) override { Refuse(); }
    void StopCoroutine(RoutineHandle) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("No host for coroutine"); }
};

using CoroutineHostAlias = ForwardingAlias<ICoroutineHost, DefaultCoroutineHost>;

} // namespace Marovane
