/*
 * Builds and converts the value nodes of expressions, and keeps the variable names declared while
 * they are read. A conversion is settled here at load time, so evaluating a node only calls
 * functions that were already chosen. The compile functions hand a node to a short-lived
 * ExpressionParser, which receives the caller's scope.
 */
#include "engine/graphs/GraphExpression.h"

#include "engine/graphs/ExpressionParser.h"
#include "engine/graphs/GraphBindings.h"

namespace Engine {

// The value is kept twice: the closure answers it at run time, and `constant` lets ConvertedTo
// look at it while loading.
GraphExpression GraphExpression::Literal(GraphValue value) {
    return {value.Type(), [value](GraphFlow&) { return value; }, value};
}

std::optional<GraphExpression> GraphExpression::ConvertedTo(const GraphType& wanted) const {
    if (type == &wanted)
        return *this;
    // A call that answers nothing has a null type too, but no constant, so it is not taken for
    // `none`.
    if (constant && !type)
        return Literal(wanted.makeDefault());

    // An asset that is named in place is at hand, so its own class decides what it can be.
    if (constant && type == &GraphTypeOf<Ref<Asset>>() && wanted.fromAsset) {
        const GraphValue asset = wanted.fromAsset(constant->As<Ref<Asset>>());
        // A null value means the asset cannot be the wanted type, and the registered conversions
        // are not tried after that.
        return asset.Type() ? std::optional(Literal(asset)) : std::nullopt;
    }

    const auto convert = Global<GraphBindings>().FindConversion(type, &wanted);
    if (!convert)
        return std::nullopt;
    // The result carries no constant, even if the source had one, since the conversion runs at
    // each evaluation.
    return GraphExpression{&wanted,
                           [convert, source = evaluate](GraphFlow& flow) { return convert(source(flow)); }};
}

VariableDeclaration GraphScope::Declare(std::string_view name, VariableKind kind, const GraphType& type,
                                        const DataNode& where) {
    // try_emplace leaves an existing entry alone, so a repeated declaration gets the first one
    // back, its kind included.
    const VariableDeclaration& declared =
        variables.try_emplace(std::string(name), VariableDeclaration{std::string(name), kind, &type})
            .first->second;
    if (declared.type != &type)
        where.Fail(fmt::format("'{}' already holds {}", name, Global<GraphBindings>().NameOf(declared.type)));
    return declared;
}

const VariableDeclaration* GraphScope::Find(std::string_view name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : &found->second;
}

std::vector<std::string> GraphScope::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, variable] : variables)
        names.push_back(name);
    return names;
}

bool IsExpression(const DataNode& node) {
    return node.IsScalar() && node.text.starts_with('$');
}

GraphExpression CompileValue(const DataNode& node, GraphScope& scope, const GraphType* wanted) {
    return ExpressionParser(node, scope).ParseValue(wanted);
}

GraphExpression CompileStatement(const DataNode& node, GraphScope& scope) {
    return ExpressionParser(node, scope).ParseStatement();
}

} // namespace Engine
