/*
 * Turns the text of a data node into an expression that a graph flow can evaluate again and again.
 * It is a recursive descent parser without a separate list of tokens: each level, from Or down to
 * Primary, takes what it knows from the front of `rest` and leaves the remainder to its caller.
 * Names, types and overloads are settled while parsing, and faults in them are reported through
 * the node; what remains for the run is a tree of closures. Parsing also declares variables in the
 * scope, so text is read strictly from left to right.
 */
#include "engine/graphs/ExpressionParser.h"

#include "engine/base/Text.h"
#include "engine/graphs/GraphFlow.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Engine {
namespace {

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool IsWordLetter(char letter) {
    return IsDigit(letter) || letter == '_' || (letter >= 'a' && letter <= 'z') ||
           (letter >= 'A' && letter <= 'Z');
}

// The result carries no constant, so even a test of two literals is worked out anew at each
// evaluation.
template<class Test>
GraphExpression Condition(Test test) {
    return {&GraphTypeOf<bool>(), [test](GraphFlow& flow) { return GraphValue::Of<bool>(test(flow)); }};
}

// The expression must already be of type bool; the parser passes its operands through Convert
// first.
bool Holds(const GraphExpression& condition, GraphFlow& flow) {
    return condition.evaluate(flow).As<bool>();
}

GraphExpression Negated(GraphExpression condition) {
    return Condition([condition](GraphFlow& flow) { return !Holds(condition, flow); });
}

// The null type marks an expression that answers nothing, which ParseValue turns away where a
// value is needed.
GraphExpression SetVariable(VariableDeclaration variable, GraphExpression value) {
    return {nullptr, [variable, value](GraphFlow& flow) {
                flow.Write(variable, value.evaluate(flow));
                return GraphValue();
            }};
}

struct CallNode {
    GraphValue operator()(GraphFlow& flow) const {
        // One slot for each parameter, in the order of the call. The inputs must not outnumber
        // maxParameters, as the loop does not check.
        std::array<GraphValue, GraphFunction::maxParameters> values;
        for (std::size_t i = 0; i < inputs.size(); ++i)
            values[i] = inputs[i].evaluate(flow);

        // The function gets all slots to write to, so out values are read from them only after it
        // returns. For f(a, out b), slot 1 starts as the default of its type and is written to b
        // afterwards.
        const GraphValue result = call(values);
        for (const auto& [index, variable] : outputs)
            flow.Write(variable, values[index]);
        return result;
    }

    std::function<GraphValue(std::span<GraphValue>)> call;
    std::vector<GraphExpression> inputs;
    std::vector<std::pair<std::size_t, VariableDeclaration>> outputs;
};

std::vector<std::string> NamesIn(const GraphBindings::Overloads& table) {
    std::vector<std::string> names;
    for (const auto& [name, overloads] : table)
        names.push_back(name);
    return names;
}

} // namespace

// The first character of the text is skipped, so the text must not be empty: substr would throw.
// `rest` is a view into the node's text, which must outlive the parsing.
ExpressionParser::ExpressionParser(const DataNode& node, GraphScope& scope)
    : node(node),
      scope(scope),
      bindings(Global<GraphBindings>()),
      rest(std::string_view(node.text).substr(1)) {}

GraphExpression ExpressionParser::ParseValue(const GraphType* wanted) {
    const GraphExpression value = Or();
    ExpectEnd();
    // A literal none has no type either, but it has a constant, and so passes.
    if (!value.type && !value.constant)
        node.Fail("this call answers nothing");
    return wanted ? Convert(value, *wanted) : value;
}

GraphExpression ExpressionParser::ParseStatement() {
    if (AcceptWord("let")) {
        const std::string_view name = Word();
        Expect("=");
        const GraphExpression value = ParseValue(nullptr);
        if (!value.type)
            node.Fail("a new variable cannot begin as none");
        // The name is declared only after its value has been parsed, so in "let x = x + 1" the x
        // on the right cannot be the new one.
        return SetVariable(scope.Declare(name, VariableKind::Flow, *value.type, node), value);
    }

    // Whether this is an assignment shows only after the name, so the start is kept to return to.
    // "door.Open()" is read as the name "door.Open", no "=" follows, and it is parsed again as a
    // call. Testing "==" first keeps "a == b" from passing for an assignment to a.
    const std::string_view whole = rest;
    if (const std::string_view name = Word("./@-"); !Accept("==") && Accept("=")) {
        const VariableDeclaration* variable = scope.Find(name);
        if (!variable)
            node.Fail(DescribeUnknownName("variable", name, scope.Names()));
        return SetVariable(*variable, ParseValue(variable->type));
    }

    rest = whole;
    const GraphExpression call = MemberChain();
    ExpectEnd();
    return call;
}

// The right side calls Or again, so "a or b or c" is a or (b or c), while "a or b and c" is a or
// (b and c), as And takes its words first. The right side is not evaluated where the left one
// holds, so calls in it do not run and their out variables are not written.
GraphExpression ExpressionParser::Or() {
    const GraphExpression first = And();
    if (!AcceptWord("or"))
        return first;

    return Condition([left = Convert(first, GraphTypeOf<bool>()), right = Convert(Or(), GraphTypeOf<bool>())](
                         GraphFlow& flow) { return Holds(left, flow) || Holds(right, flow); });
}

GraphExpression ExpressionParser::And() {
    const GraphExpression first = Not();
    if (!AcceptWord("and"))
        return first;

    return Condition([left = Convert(first, GraphTypeOf<bool>()),
                      right = Convert(And(), GraphTypeOf<bool>())](GraphFlow& flow) {
        return Holds(left, flow) && Holds(right, flow);
    });
}

GraphExpression ExpressionParser::Not() {
    // The operand reaches down to a whole comparison: "not a == b" means not (a == b).
    return AcceptWord("not") ? Negated(Convert(Not(), GraphTypeOf<bool>())) : Comparison();
}

GraphExpression ExpressionParser::Comparison() {
    const GraphExpression left = Sum();
    if (Accept("=="))
        return Equal(left, Sum());
    if (Accept("!="))
        return Negated(Equal(left, Sum()));

    // The longer symbols come first, or "<=" would be taken as "<" with a stray "=" left over. One
    // comparison is read at most: in "a < b < c" the second "<" is left to the caller.
    for (const std::string_view symbol : {"<=", ">=", "<", ">"}) {
        if (Accept(symbol))
            return Operator(symbol, left, Sum());
    }
    return left;
}

// The loop groups from the left: "7 - 2 - 1" is (7 - 2) - 1 = 4, where recursion on the right side
// would give 6.
GraphExpression ExpressionParser::Sum() {
    GraphExpression sum = Product();
    while (true) {
        if (Accept("+"))
            sum = Operator("+", sum, Product());
        else if (Accept("-"))
            sum = Operator("-", sum, Product());
        else
            return sum;
    }
}

GraphExpression ExpressionParser::Product() {
    GraphExpression product = MemberChain();
    while (Accept("*"))
        product = Operator("*", product, MemberChain());
    return product;
}

GraphExpression ExpressionParser::MemberChain() {
    GraphExpression value = Primary();
    while (Accept(".")) {
        const std::string_view name = Word();
        // The value before the dot becomes the first argument, so "a.b(c)" looks up the member b
        // with the arguments (a, c).
        std::vector<Argument> arguments{{value}};
        ReadArguments(arguments);
        value = Call(bindings.Members(), name, arguments);
    }
    return value;
}

GraphExpression ExpressionParser::Primary() {
    if (Accept("(")) {
        const GraphExpression inner = Or();
        Expect(")");
        return inner;
    }
    if (Accept("-"))
        return Operator("*", GraphExpression::Literal(GraphValue::Of(-1)), MemberChain());
    if (Accept("'"))
        return GraphExpression::Literal(GraphValue::Of(std::string(RestOfQuote())));
    if (Accept("@"))
        return NamedAsset();
    if (AcceptWord("true"))
        return GraphExpression::Literal(GraphValue::Of(true));
    if (AcceptWord("false"))
        return GraphExpression::Literal(GraphValue::Of(false));
    if (AcceptWord("none"))
        return GraphExpression::Literal({});
    // The attempts above have trimmed `rest`, so its front is the first character of the value.
    return !rest.empty() && IsDigit(rest.front()) ? Number() : Named();
}

// The word takes in the point, so "2.5" is one float and not a member of 2, while "2" is an int.
// The type's own reader gets a copy of the node with just this text, and judges whether letters in
// it make sense.
GraphExpression ExpressionParser::Number() {
    DataNode number = node;
    number.text = Word(".");
    number.quoted = false;

    const GraphType& type =
        number.text.find('.') == std::string::npos ? GraphTypeOf<int>() : GraphTypeOf<float>();
    return GraphExpression::Literal(type.read(number, *scope.reader));
}

GraphExpression ExpressionParser::NamedAsset() {
    DataNode key = node;
    // A bare name ends at a point, so "@props/lamp.size" is the asset props/lamp and its member
    // size. A name with other characters, such as spaces, needs quotes. The asset is read during
    // parsing and becomes a constant.
    key.text = Accept("'") ? RestOfQuote() : Word("/-");
    return GraphExpression::Literal(GraphValue::Of(scope.reader->ReadAsset(key, WantedType::Of<Asset>())));
}

GraphExpression ExpressionParser::Named() {
    std::string name(Word());
    // Variables come first, so one hides a function or class of the same name.
    if (const VariableDeclaration* found = scope.Find(name))
        return {found->type, [variable = *found](GraphFlow& flow) { return flow.Read(variable); }};

    // Functions of a class are listed as "Class.Function". In the sorted table the first key not
    // below "Class." is one of them, if there are any.
    const auto next = bindings.Functions().lower_bound(name + '.');
    const bool isClass = next != bindings.Functions().end() && next->first.starts_with(name + '.');
    if (isClass && Accept(".")) {
        name += fmt::format(".{}", Word());
    } else if (!Trim(rest).starts_with('(')) {
        // The suggestions hold variables and also functions and classes, cut at the point, as the
        // misspelt word may have been meant for either.
        std::vector<std::string> known = scope.Names();
        for (const std::string& function : NamesIn(bindings.Functions()))
            known.push_back(function.substr(0, function.find('.')));
        node.Fail(DescribeUnknownName("variable", name, known));
    }

    std::vector<Argument> arguments;
    ReadArguments(arguments);
    // Handled apart from the table, so that its argument may be of whatever type, without a
    // conversion to a parameter.
    if (name == "IsNull" && arguments.size() == 1 && arguments[0].outName.empty())
        return Condition(
            [value = arguments[0].value](GraphFlow& flow) { return value.evaluate(flow).IsNull(); });
    return Call(bindings.Functions(), name, arguments);
}

// The right side is converted to the left one's type if it can be, otherwise the left to the right
// one's. Two nones leave no type to compare by, and fail.
GraphExpression ExpressionParser::Equal(GraphExpression left, GraphExpression right) const {
    if (const auto converted = left.type ? right.ConvertedTo(*left.type) : std::nullopt)
        right = *converted;
    else if (right.type)
        left = Convert(left, *right.type);

    if (!left.type || !left.type->equal)
        node.Fail(fmt::format("{} cannot be compared", TypeName(left)));
    return Condition([left, right](GraphFlow& flow) {
        // The left side is evaluated in a statement of its own, since C++ does not fix the order
        // of the operands of ==.
        const GraphValue first = left.evaluate(flow);
        return first == right.evaluate(flow);
    });
}

GraphExpression ExpressionParser::Operator(std::string_view symbol, GraphExpression left,
                                           GraphExpression right) {
    return Call(bindings.Functions(), symbol, {{std::move(left)}, {std::move(right)}});
}

void ExpressionParser::ReadArguments(std::vector<Argument>& arguments) {
    // Without parentheses there are no arguments, so "a.b" and "a.b()" are the same call. New
    // arguments are added behind those already in the list, such as a member's owner.
    if (!Accept("(") || Accept(")"))
        return;

    do {
        if (AcceptWord("out"))
            arguments.push_back({.outName = std::string(Word())});
        else
            arguments.push_back({Or()});
    } while (Accept(","));
    Expect(")");
}

// The first overload that fits wins, even if a later one would need no conversion, so their order
// in the table matters. The forms are collected for the message alone.
GraphExpression ExpressionParser::Call(const GraphBindings::Overloads& table, std::string_view name,
                                       const std::vector<Argument>& arguments) {
    const auto found = table.find(name);
    if (found == table.end())
        node.Fail(DescribeUnknownName("call", name, NamesIn(table)));

    std::vector<std::string> forms;
    for (const GraphFunction& function : found->second) {
        if (const auto call = TryCall(function, arguments))
            return *call;

        std::vector<std::string> parameters;
        for (const GraphFunction::Parameter& parameter : function.parameters)
            parameters.push_back((parameter.isOut ? "out " : "") + bindings.NameOf(parameter.type));
        forms.push_back(fmt::format("({})", fmt::join(parameters, ", ")));
    }

    std::vector<std::string> given;
    for (const Argument& argument : arguments)
        given.push_back(argument.outName.empty() ? TypeName(argument.value) : "out");
    node.Fail(fmt::format("'{}' takes {}, not ({})", name, fmt::join(forms, " or "), fmt::join(given, ", ")));
}

std::optional<GraphExpression> ExpressionParser::TryCall(const GraphFunction& function,
                                                         const std::vector<Argument>& arguments) {
    if (arguments.size() != function.parameters.size())
        return std::nullopt;

    CallNode call{function.call};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto [type, isOut] = function.parameters[i];
        const auto input =
            isOut ? GraphExpression::Literal(type->makeDefault()) : arguments[i].value.ConvertedTo(*type);
        // An out parameter needs a name and other parameters must not have one; the two being
        // equal means a mismatch.
        if (!input || isOut == arguments[i].outName.empty())
            return std::nullopt;
        call.inputs.push_back(*input);
    }

    // Only now is it certain that this form is the one that is meant.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (const auto [type, isOut] = function.parameters[i]; isOut)
            call.outputs.emplace_back(i,
                                      scope.Declare(arguments[i].outName, VariableKind::Flow, *type, node));
    }
    // The call has no value of its own where the function's result type is null.
    return GraphExpression{function.result, std::move(call)};
}

GraphExpression ExpressionParser::Convert(const GraphExpression& value, const GraphType& wanted) const {
    if (const auto converted = value.ConvertedTo(wanted))
        return *converted;
    // Nothing is returned after Fail, so the code relies on it not coming back.
    node.Fail(fmt::format("expected {}, not {}", bindings.NameOf(&wanted), TypeName(value)));
}

std::string ExpressionParser::TypeName(const GraphExpression& value) const {
    // For a constant asset the message names its actual type, which says more than the common type
    // of all assets.
    if (value.constant && value.type == &GraphTypeOf<Ref<Asset>>())
        return value.constant->As<Ref<Asset>>()->GetType().id.Name();
    return bindings.NameOf(value.type);
}

bool ExpressionParser::Accept(std::string_view symbol) {
    rest = Trim(rest);
    if (!rest.starts_with(symbol))
        return false;

    rest.remove_prefix(symbol.size());
    return true;
}

bool ExpressionParser::AcceptWord(std::string_view word) {
    rest = Trim(rest);
    // A word must end where the match ends: "or" is not taken from "order", but "not" is from
    // "not(a)".
    const bool goesOn = rest.size() > word.size() && IsWordLetter(rest[word.size()]);
    return !goesOn && Accept(word);
}

void ExpressionParser::Expect(std::string_view symbol) {
    if (!Accept(symbol))
        FailExpected(fmt::format("'{}'", symbol));
}

void ExpressionParser::ExpectEnd() {
    if (!Trim(rest).empty())
        FailExpected("the end");
}

std::string_view ExpressionParser::Word(std::string_view alsoAllowed) {
    rest = Trim(rest);
    const auto end = std::ranges::find_if_not(rest, [&](char letter) {
        return IsWordLetter(letter) || alsoAllowed.find(letter) != std::string::npos;
    });
    const std::string_view word(rest.begin(), end);
    if (word.empty())
        FailExpected("a name or a value");

    rest.remove_prefix(word.size());
    return word;
}

std::string_view ExpressionParser::RestOfQuote() {
    const std::size_t end = rest.find('\'');
    if (end == std::string::npos)
        FailExpected("a closing quote");

    const std::string_view quoted = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return quoted;
}

void ExpressionParser::FailExpected(std::string_view what) const {
    // What is quoted is the part already read: with 10 characters of text and 4 left in `rest`,
    // the first 6.
    node.Fail(
        fmt::format("expected {} after '{}'", what, node.text.substr(0, node.text.size() - rest.size())));
}

} // namespace Engine
