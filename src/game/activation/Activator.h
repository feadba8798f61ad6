#pragma once

#include "engine/graphics/Shader.h"
#include "framework/services/StaticServiceAccessor.h"
#include "game/activation/ActivationConditions.h"
#include "game/activation/ActivatorService.h"

namespace Marovane::Activation {

/// The facade of ActivatorService, which switches objects on and off as their conditions change.
struct Activator : StaticServiceAccessor<ActivatorService> {
    /// Adds or replaces the registration. Nothing is activated before the next pass. Neither the object nor
    /// its condition is owned, and the registration ends with either.
    ///
    /// While shaders log their compilation, the condition is set aside: whatever registers then is switched
    /// on at the next pass and never off, so that every shader the scene draws with gets compiled and logged.
    static OperationResult<> Register(IActivateable& activateable, IActivationCondition& condition,
                                      ActivationOrderId order) {
        static AlwaysActivateActivationCondition always;
        IActivationCondition& chosen = Shader::LogsCompilation() ? always : condition;
        return Forward(&ActivatorService::Register, activateable, chosen, order);
    }

    /// Deactivates the object, even one that was never activated: call it from OnDestroy, not a destructor.
    static OperationResult<> Deregister(IActivateable& activateable) {
        return Forward(&ActivatorService::Deregister, activateable);
    }

    /// Runs one pass now.
    static OperationResult<> ManualUpdate() { return Forward(&ActivatorService::ManualUpdate); }
};

} // namespace Marovane::Activation
