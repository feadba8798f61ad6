#pragma once

#include "engine/graphs/GraphFlow.h"

namespace Engine {

class UnitPorts;

/// One step of a graph. Data names it by its registered type, with or without the ending "Unit".
///
/// A unit is shared by every flow that runs its graph, so what belongs to one run lives in Run's frame. Its
/// clean-up belongs in destructors there, since a flow can be stopped at any wait.
class Unit : public Object {
public:
    /// Called once the fields that Describe lists are read, so the ports may depend on them.
    virtual void Define(UnitPorts&) {}

    /// `co_await flow.Trigger(output)` runs the steps of an output to their end, waits included.
    virtual Routine Run(GraphFlow& flow) const = 0;
};

/// A unit that never waits, and at most chooses a way to go on. A flow can take it by a plain call.
class BranchUnit : public Unit {
public:
    Routine Run(GraphFlow& flow) const final;

    virtual const ControlOutput& Choose(GraphFlow& flow) const = 0;
};

/// The steps that follow an output. One without steps ends its branch, and no more.
struct ControlOutput {
    struct Step {
        std::unique_ptr<Unit> unit;
        std::string place; ///< The file, line and name, for the log.
    };

    std::vector<Step> steps;
};

/// Pulled at every read. While data gives it nothing, it reads as the value that it was made with.
/// An input of GraphValue takes a value of any type.
template<class T>
class ValueInput {
public:
    ValueInput() = default;
    explicit ValueInput(T fallback) : fallback(std::move(fallback)) {}

    bool IsConnected() const { return source.evaluate != nullptr; }

    T Get(GraphFlow& flow) const {
        if (!IsConnected())
            return fallback;
        if constexpr (std::same_as<T, GraphValue>)
            return source.evaluate(flow);
        else
            return source.evaluate(flow).template As<T>();
    }

    /// What data wrote in place, or else the default. Not the value of an expression.
    T InlineValue() const { return source.constant ? source.constant->template As<T>() : fallback; }

private:
    friend class UnitPorts;

    GraphExpression source;
    T fallback{};
};

/// Data gives it a name, under which the later steps of the flow read what was last set.
template<class T>
class ValueOutput {
public:
    void Set(GraphFlow& flow, T value) const {
        if (variable.type)
            flow.Write(variable, GraphValue::Of(std::move(value)));
    }

private:
    friend class UnitPorts;

    VariableDeclaration variable;
};

/// Where a unit lists its ports, which must then stay where they are. Of two with one key, the first counts.
/// The value after a step's name goes to the unit's Shorthand field, or else to its first input.
class UnitPorts {
public:
    UnitPorts(const DataNode& step, const GraphScope& scope) : step(step), scope(scope) {}

    template<class T>
    void Input(std::string key, ValueInput<T>& input) {
        if constexpr (std::same_as<T, GraphValue>)
            inputs.push_back({std::move(key), &input.source});
        else
            inputs.push_back({std::move(key), &input.source, &GraphTypeOf<T>()});
    }

    /// Data must give it.
    template<class T>
    void RequiredInput(std::string key, ValueInput<T>& input) {
        Input(std::move(key), input);
        inputs.back().isRequired = true;
    }

    template<class T>
    void Output(std::string key, ValueOutput<T>& output) {
        outputs.push_back({std::move(key), &output.variable, &GraphTypeOf<T>()});
    }

    void Output(std::string key, ControlOutput& output) { branches.push_back({std::move(key), &output}); }

    const DataNode& step; ///< For reporting a mistake in the unit's fields.
    const GraphScope& scope;

private:
    friend class StepReader;

    struct InputPort {
        std::string key;
        GraphExpression* source = nullptr;
        const GraphType* type = nullptr;
        bool isRequired = false;
    };
    struct OutputPort {
        std::string key;
        VariableDeclaration* variable = nullptr;
        const GraphType* type = nullptr;
    };
    struct BranchPort {
        std::string key;
        ControlOutput* output = nullptr;
    };

    std::vector<InputPort> inputs;
    std::vector<OutputPort> outputs;
    std::vector<BranchPort> branches;
};

} // namespace Engine
