#include "engine/input/actions/InputAction.h"

#include <utility>

namespace Engine {
namespace {

bool IsActuated(const InputValue& value) {
    return value.Magnitude() > 0.0f;
}

InputValue Strongest(const ResolvedBinding& binding, InputValue strongest = {}) {
    for (const auto& source : binding.sources) {
        if (source.value.Magnitude() > strongest.Magnitude())
            strongest = source.value;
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
                Report(ActionPhase::Performed, source.value, callbacks);
        }
    }

    if (isPassThrough) {
        if (!isAnyActuated && IsActuated(value))
            Report(ActionPhase::Performed, {}, callbacks);
    } else if (definition.initialStateCheck || isActive) {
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
            if (source.value == previous)
                continue;

            if (binding.interaction && isReset)
                Interrupt(binding, callbacks);
            else if (binding.interaction)
                Interact(binding, callbacks);
            else if (definition.type == ActionType::PassThrough)
                Report(ActionPhase::Performed, source.value, callbacks);
            else
                hasChanged = true;
        }
    }

    if (hasChanged)
        FollowStrongestSource(callbacks);
}

void InputAction::StepInteractions(ActionCallbacks& callbacks) {
    for (ResolvedBinding& binding : bindings) {
        if (binding.isInteractionStarted)
            Interact(binding, callbacks);
    }
}

void InputAction::FollowStrongestSource(ActionCallbacks& callbacks) {
    InputValue strongest;
    for (const ResolvedBinding& binding : bindings) {
        if (!binding.interaction)
            strongest = Strongest(binding, strongest);
    }

    const bool isButton = definition.type == ActionType::Button;
    const bool wasActive = std::exchange(isActive, isButton ? strongest.IsPressed() : IsActuated(strongest));

    if (isActive && !wasActive) {
        Report(ActionPhase::Started, strongest, callbacks);
        Report(ActionPhase::Performed, strongest, callbacks);
    } else if (isActive && !isButton && strongest != value) {
        Report(ActionPhase::Performed, strongest, callbacks);
    } else if (!isActive && wasActive) {
        Report(ActionPhase::Canceled, {}, callbacks);
    }
}

void InputAction::Interact(ResolvedBinding& binding, ActionCallbacks& callbacks) {
    const InputValue strongest = Strongest(binding);
    const std::optional<ActionPhase> phase = binding.interaction->Process(strongest);
    if (!phase)
        return;

    binding.isInteractionStarted = phase == ActionPhase::Started;
    Report(*phase, phase == ActionPhase::Canceled ? InputValue() : strongest, callbacks, true);
}

void InputAction::Interrupt(ResolvedBinding& binding, ActionCallbacks& callbacks) {
    binding.interaction->Reset();
    if (std::exchange(binding.isInteractionStarted, false))
        Report(ActionPhase::Canceled, {}, callbacks, true);
}

void InputAction::Report(ActionPhase phase, const InputValue& reported, ActionCallbacks& callbacks,
                         bool isFromInteraction) {
    value = reported;
    callbacks.push_back({this, phase, reported, isFromInteraction});
}

void InputAction::Raise(const InputContext& context) {
    auto& event = context.Started() ? started : context.Performed() ? performed : canceled;
    event.RaiseGuarded(context);
}

} // namespace Engine
