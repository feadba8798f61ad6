#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/input/actions/ActionId.h"
#include "engine/input/actions/ResolvedBinding.h"

#include <string>
#include <vector>

namespace Engine {

class InputAction;

enum class ActionType {
    Value,       ///< Started when it leaves zero, performed on every change, canceled back at zero.
    Button,      ///< Started and performed on a press, canceled on the release.
    PassThrough, ///< Performed on every change of any of its controls, releases included.
};

/// What an action tells its listeners.
struct InputContext {
    Handle<InputAction> action;
    ActionPhase phase = ActionPhase::Performed;
    InputValue value; ///< Zero when canceled.
    bool isFromInteraction = false;

    /// The control that it reports: the most actuated one of a value or a button. Null for a composite, and for a
    /// report made while none of its controls is actuated, as a release is.
    const InputControl* control = nullptr;

    bool Started() const { return phase == ActionPhase::Started; }
    bool Performed() const { return phase == ActionPhase::Performed; }
    bool Canceled() const { return phase == ActionPhase::Canceled; }

    template<class T>
    T ReadValue() const {
        return value.As<T>();
    }
    bool ReadValueAsButton() const { return value.IsPressed(); }
};

using ActionCallbacks = std::vector<InputContext>;

/// Something that the player can do, whichever control does it. Of several actuated controls, the most
/// actuated one drives it. Listeners run inside InputSystem::Update only; one that throws is logged.
class InputAction : public virtual Trackable {
public:
    struct Definition {
        std::string name;
        ActionId id;
        ActionType type = ActionType::Button;

        /// Whether a control that is already actuated when the map is enabled counts.
        bool initialStateCheck = false;
    };

    explicit InputAction(Definition definition) : definition(std::move(definition)) {}

    const std::string& Name() const { return definition.name; }
    ActionId Id() const { return definition.id; }

    void AddBinding(InputBinding binding) { bindings.emplace_back(std::move(binding)); }
    std::vector<InputBinding> Bindings() const;

    /// The value last reported. It stays as it is while the map is disabled.
    template<class T>
    T ReadValue() const {
        return value.As<T>();
    }

    Event<const InputContext&> started;
    Event<const InputContext&> performed;
    Event<const InputContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputSystem;

    void Resolve(InputSystem& system, const BindingFilter& filter);
    void CatchUp(ActionCallbacks& callbacks);
    void OnControlsChanged(bool isReset, ActionCallbacks& callbacks);
    void StepInteractions(ActionCallbacks& callbacks);
    void Raise(const InputContext& context);

    void FollowStrongestSource(ActionCallbacks& callbacks);
    void Interact(ResolvedBinding& binding, ActionCallbacks& callbacks);
    void Interrupt(ResolvedBinding& binding, ActionCallbacks& callbacks);
    void Report(ActionPhase phase, const InputValue& reported, const InputControl* control,
                ActionCallbacks& callbacks, bool isFromInteraction = false);

    Definition definition;
    std::vector<ResolvedBinding> bindings;
    InputValue value;
    bool isActive = false;
};

} // namespace Engine
