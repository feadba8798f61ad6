/*
 * Runs a unit's choice as a coroutine, waiting only for a chosen output that has steps.
 */
#include "engine/graphs/Unit.h"

namespace Engine {

Routine BranchUnit::Run(GraphFlow& flow) const {
    if (const ControlOutput& chosen = Choose(flow); !chosen.steps.empty())
        co_await flow.Trigger(chosen);
}

} // namespace Engine
