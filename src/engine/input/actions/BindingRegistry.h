#pragma once

#include "engine/base/Text.h"
#include "engine/input/InputControl.h"

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

enum class ActionPhase { Started, Performed, Canceled };

/// A name with its optional parameters, as a binding writes it: "ScaleVector2(x=0,y=0.5)".
class BindingCall {
public:
    /// Throws std::invalid_argument when the text is malformed.
    explicit BindingCall(std::string_view text);

    const std::string& Name() const { return name; }

    /// "true" reads as 1 and "false" as 0.
    float Parameter(std::string_view parameter, float fallback) const;

private:
    std::string name;
    std::vector<std::pair<std::string, float>> parameters;
};

/// One control that is bound to a named part of a composite.
struct CompositePart {
    std::string_view name;
    const InputControl* control;
};

/// The value of the most actuated control bound to that part; zero when there is none.
InputValue ReadPart(std::span<const CompositePart> parts, std::string_view name);

/// Makes one value of several controls. It is read when one of them changes, and never while it has none.
class IBindingComposite {
public:
    virtual ~IBindingComposite() = default;
    virtual InputValue Read(std::span<const CompositePart> parts) = 0;
};

/// Reshapes a binding's value before its action sees it.
class IInputProcessor {
public:
    virtual ~IInputProcessor() = default;
    virtual InputValue Process(const InputValue& value) = 0;
};

/// Decides in place of the action's type when a binding starts, performs and cancels its action.
class IInputInteraction {
public:
    virtual ~IInputInteraction() = default;

    /// Asked when the value changes, and once an update while started. Answers the phase to raise, if any.
    virtual std::optional<ActionPhase> Process(const InputValue& value) = 0;

    /// The device was lost or reset: forget what was under way.
    virtual void Reset() {}
};

/// Makes the objects of one kind by the name that bindings use. Each binding gets its own.
template<class Interface>
class BindingFactories {
public:
    /// T is constructed from the BindingCall if it can be. A second registration replaces the first.
    template<class T>
    void Add(std::string name) {
        factories.emplace(factories.begin(), std::move(name), [](const BindingCall& call) -> Product {
            if constexpr (std::constructible_from<T, const BindingCall&>)
                return std::make_unique<T>(call);
            else
                return std::make_unique<T>();
        });
    }

    /// Throws std::invalid_argument for a name that is not registered.
    std::unique_ptr<Interface> Create(std::string_view text) const {
        const BindingCall call(text);
        for (const auto& [name, create] : factories) {
            if (EqualsIgnoringCase(name, call.Name()))
                return create(call);
        }
        throw std::invalid_argument("'" + call.Name() + "' is not registered");
    }

private:
    using Product = std::unique_ptr<Interface>;

    std::vector<std::pair<std::string, Product (*)(const BindingCall&)>> factories;
};

/// Starts with "2DVector" and "1DAxis", "NormalizeVector2", "ScaleVector2" and "StickDeadzone", and "Tap".
struct BindingRegistry {
    BindingRegistry();

    BindingFactories<IBindingComposite> composites;
    BindingFactories<IInputProcessor> processors;
    BindingFactories<IInputInteraction> interactions;
};

} // namespace Engine
