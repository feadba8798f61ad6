/*
 * Declares a parser that works through the text of one node and builds a GraphExpression from it.
 * CompileValue and CompileStatement each make a fresh parser for a single call. The grammar
 * methods share `rest` as their position, so the order in which they run decides what each one
 * sees.
 */
#pragma once

#include "engine/graphs/GraphBindings.h"
#include "engine/graphs/GraphExpression.h"

namespace Engine {

/// Private to the graphs library: turns the text of one expression into value nodes, by recursive descent.
class ExpressionParser {
public:
    ExpressionParser(const DataNode& node, GraphScope& scope);

    // A null `wanted` leaves the value in the type it has by itself.
    GraphExpression ParseValue(const GraphType* wanted);
    GraphExpression ParseStatement();

private:
    struct Argument {
        GraphExpression value;
        std::string outName; ///< Set in place of the value, after `out`.
    };

    // From the loosest binding to the tightest.
    GraphExpression Or();
    GraphExpression And();
    GraphExpression Not();
    GraphExpression Comparison();
    GraphExpression Sum();
    GraphExpression Product();
    GraphExpression MemberChain();
    GraphExpression Primary();

    GraphExpression Number();
    GraphExpression NamedAsset();
    GraphExpression Named();
    GraphExpression Equal(GraphExpression left, GraphExpression right) const;
    GraphExpression Operator(std::string_view symbol, GraphExpression left, GraphExpression right);
    void ReadArguments(std::vector<Argument>& arguments);
    GraphExpression Call(const GraphBindings::Overloads& table, std::string_view name,
                         const std::vector<Argument>& arguments);
    // The optional tells a failed match from a call that answers nothing, which is a valid
    // expression with a null type.
    std::optional<GraphExpression> TryCall(const GraphFunction& function,
                                           const std::vector<Argument>& arguments);
    GraphExpression Convert(const GraphExpression& value, const GraphType& wanted) const;
    std::string TypeName(const GraphExpression& value) const;

    bool Accept(std::string_view symbol);
    bool AcceptWord(std::string_view word);
    void Expect(std::string_view symbol);
    void ExpectEnd();
    std::string_view Word(std::string_view alsoAllowed = {});
    std::string_view RestOfQuote();
    [[noreturn]] void FailExpected(std::string_view what) const;

    // Node and scope are held by reference, so both must outlive the parser.
    const DataNode& node;
    GraphScope& scope;
    const GraphBindings& bindings;
    // A view owns no characters, so the text it looks at must stay in place while parsing goes on.
    std::string_view rest;
};

} // namespace Engine
