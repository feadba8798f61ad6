/*
 * Turns changes of the bound controls into phases for an action's listeners. OnControlsChanged,
 * CatchUp and StepInteractions work through the resolved sources and end in Report, which stores
 * the value and queues a context; Raise later hands that context to the matching event. Bindings
 * without an interaction compete for one strongest source, while a binding with one keeps its own
 * progress and reports by itself.
 */
#include "engine/input/actions/InputAction.h"

#include <utility>

namespace Engine {
namespace {

bool IsActuated(const InputValue& value) {
    return value.Magnitude() > 0.0f;
}

/// The most actuated source, of those of the binding and the one given.
ResolvedBinding::Source Strongest(const ResolvedBinding& binding, ResolvedBinding::Source strongest = {}) {
    // Only a strictly greater magnitude replaces the choice, so the earlier source wins a tie.
    // With nothing actuated, the default comes back: a zero value and a null control.
    for (const auto& source : binding.sources) {
        if (source.value.Magnitude() > strongest.value.Magnitude())
            strongest = source;
    }
    return strongest;
}

} // namespace

std::vector<InputBinding> InputAction::Bindings() const {
    std::vector<InputBinding> written;
    for (const ResolvedBinding& resolved : bindings)
        written.push_back(resolved.binding);
    return written;
}

void InputAction::Resolve(InputSystem& system, const BindingFilter& filter) {
    for (ResolvedBinding& binding : bindings)
        binding.Resolve(system, filter);
}

// What was let go while the map was disabled is released now, so that nothing stays held for ever.
void InputAction::CatchUp(ActionCallbacks& callbacks) {
    const bool isPassThrough = definition.type == ActionType::PassThrough;
    bool isAnyActuated = false;

    for (ResolvedBinding& binding : bindings) {
        if (binding.interaction)
            Interrupt(binding, callbacks);

        for (auto& source : binding.sources) {
            source.value = binding.Read(source);
            if (binding.interaction || !IsActuated(source.value))
                continue;

            isAnyActuated = true;
            if (isPassThrough && definition.initialStateCheck)
                Report(ActionPhase::Performed, source.value, source.control, callbacks);
        }
    }

    if (isPassThrough) {
        // Without an interaction, a pass-through action tells of a release as performed with zero.
        // That is due when `value` is still actuated but no source is.
        if (!isAnyActuated && IsActuated(value))
            Report(ActionPhase::Performed, {}, nullptr, callbacks);
    } else if (definition.initialStateCheck || isActive) {
        // Without initialStateCheck an inactive action stays silent about a control that is
        // already held, but an active one must still hear of a release.
        FollowStrongestSource(callbacks);
    }
}

void InputAction::OnControlsChanged(bool isReset, ActionCallbacks& callbacks) {
    bool hasChanged = false;

    for (ResolvedBinding& binding : bindings) {
        for (auto& source : binding.sources) {
            if (!binding.HasChanged(source))
                continue;

            const InputValue previous = std::exchange(source.value, binding.Read(source));
            // Different raw values can read the same: with a deadzone from 0.125, a stick that
            // moves from 0.05 to 0.10 stays at zero and reports nothing.
            if (source.value == previous)
                continue;

            // A reset cancels the interaction. In Interact the drop to zero would look like a
            // release and could complete a tap.
            if (binding.interaction && isReset)
                Interrupt(binding, callbacks);
            else if (binding.interaction)
                Interact(binding, callbacks);
            else if (definition.type == ActionType::PassThrough)
                Report(ActionPhase::Performed, source.value, source.control, callbacks);
            else
                hasChanged = true;
        }
    }

    // Done once, after every source is read again, so that a change from one control to another in
    // the same pass is not taken for a release and a new press.
    if (hasChanged)
        FollowStrongestSource(callbacks);
}

void InputAction::StepInteractions(ActionCallbacks& callbacks) {
    for (ResolvedBinding& binding : bindings) {
        // Lets time alone end an interaction, as when a tap is held too long while no control
        // changes.
        if (binding.isInteractionStarted)
            Interact(binding, callbacks);
    }
}

void InputAction::FollowStrongestSource(ActionCallbacks& callbacks) {
    ResolvedBinding::Source strongest;
    for (const ResolvedBinding& binding : bindings) {
        if (!binding.interaction)
            strongest = Strongest(binding, strongest);
    }

    // With sources at 0.3 and 0.8, a value action reports 0.8. When that one drops to zero, it
    // performs 0.3 and is not canceled.
    const InputValue& reported = strongest.value;
    const bool isButton = definition.type == ActionType::Button;
    const bool wasActive = std::exchange(isActive, isButton ? reported.IsPressed() : IsActuated(reported));

    if (isActive && !wasActive) {
        Report(ActionPhase::Started, reported, strongest.control, callbacks);
        Report(ActionPhase::Performed, reported, strongest.control, callbacks);
    } else if (isActive && !isButton && reported != value) {
        Report(ActionPhase::Performed, reported, strongest.control, callbacks);
    } else if (!isActive && wasActive) {
        Report(ActionPhase::Canceled, {}, nullptr, callbacks);
    }
}

void InputAction::Interact(ResolvedBinding& binding, ActionCallbacks& callbacks) {
    const ResolvedBinding::Source strongest = Strongest(binding);
    const std::optional<ActionPhase> phase = binding.interaction->Process(strongest.value);
    if (!phase)
        return;

    binding.isInteractionStarted = phase == ActionPhase::Started;
    if (phase == ActionPhase::Canceled)
        Report(*phase, {}, nullptr, callbacks, true);
    else
        Report(*phase, strongest.value, strongest.control, callbacks, true);
}

void InputAction::Interrupt(ResolvedBinding& binding, ActionCallbacks& callbacks) {
    binding.interaction->Reset();
    if (std::exchange(binding.isInteractionStarted, false))
        Report(ActionPhase::Canceled, {}, nullptr, callbacks, true);
}

void InputAction::Report(ActionPhase phase, const InputValue& reported, const InputControl* control,
                         ActionCallbacks& callbacks, bool isFromInteraction) {
    // Set when the report is queued, not when it is raised. A listener may thus find ReadValue at
    // a later report already, while its context keeps its own value.
    value = reported;
    callbacks.push_back({this, phase, reported, isFromInteraction, control});
}

void InputAction::Raise(const InputContext& context) {
    auto& event = context.Started() ? started : context.Performed() ? performed : canceled;
    event.RaiseGuarded(context);
}

} // namespace Engine
