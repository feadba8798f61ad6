#pragma once

#include "engine/graphs/GraphValue.h"

#include <map>

namespace Engine {

class GraphFlow;

/// A tree of value nodes. It is worked out afresh at every read, and its type is known once it is loaded.
struct GraphExpression {
    static GraphExpression Literal(GraphValue value);

    /// The same value as another type, if it converts. `none` becomes any type's default.
    std::optional<GraphExpression> ConvertedTo(const GraphType& wanted) const;

    const GraphType* type = nullptr; ///< Null for `none`, and for a call that answers nothing.
    std::function<GraphValue(GraphFlow&)> evaluate;
    std::optional<GraphValue> constant;
};

enum class VariableKind {
    Flow,   ///< Lives as long as one flow.
    Graph,  ///< Shared by the flows of one machine.
    Object, ///< Kept by the GraphVariables beside the machine.
};

struct VariableDeclaration {
    std::string name;
    VariableKind kind = VariableKind::Flow;
    const GraphType* type = nullptr;
};

/// The names that the steps of one event can see, while they are being read.
class GraphScope {
public:
    explicit GraphScope(DataReader& reader) : reader(&reader) {}

    /// Declaring a name again is allowed only with the same type.
    VariableDeclaration Declare(std::string_view name, VariableKind kind, const GraphType& type,
                                const DataNode& where);

    const VariableDeclaration* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    DataReader* reader;
    std::vector<std::string> states;

private:
    std::map<std::string, VariableDeclaration, std::less<>> variables;
};

/// Whether the node is text that begins with '$'.
bool IsExpression(const DataNode& node);

// Both compile the text after the '$', and throw DataError. docs/content.md gives the language.

/// Converts the value to `wanted`, if that is given.
GraphExpression CompileValue(const DataNode& node, GraphScope& scope, const GraphType* wanted);

/// A call or an assignment.
GraphExpression CompileStatement(const DataNode& node, GraphScope& scope);

} // namespace Engine
