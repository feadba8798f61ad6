/*
 * Turns the data of a graph's steps into units that are ready to run. Read walks the lists and
 * ReadStep makes one unit per step, either from an expression or by looking up a registered type.
 * ReadUnit then fills the unit's fields, asks it for its ports and hands both ports and entries to
 * Connect, which calls Read again for nested steps. The scope is shared along the way, so names
 * declared by one step are known to those compiled after it.
 */
#include "engine/graphs/StepReader.h"

#include "engine/base/Text.h"
#include "engine/scene/data/TypeRegistry.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view unitEnding = "Unit";

/// A call or an assignment that stands as a step of its own.
class StatementUnit final : public BranchUnit {
public:
    explicit StatementUnit(GraphExpression statement) : statement(std::move(statement)) {}

    // The expression runs for its effect and its result is dropped. The empty branch is a member
    // because a reference to it is returned, and having no steps, it makes Run trigger nothing.
    const ControlOutput& Choose(GraphFlow& flow) const override {
        statement.evaluate(flow);
        return noBranch;
    }

private:
    GraphExpression statement;
    ControlOutput noBranch;
};

// The name with the ending is tried first, so "If" finds IfUnit, and a name written in full is
// found by the second lookup. A registered type that is not a Unit is passed over.
std::unique_ptr<Unit> CreateUnit(const DataNode& name) {
    const TypeRegistry& registry = Global<TypeRegistry>();
    for (const TypeInfo* type :
         {registry.Find(name.Text() + std::string(unitEnding)), registry.Find(name.text)}) {
        if (type && type->DerivesFrom<Unit>())
            return std::unique_ptr<Unit>(static_cast<Unit*>(type->Create().release()));
    }

    std::vector<std::string> known;
    for (const TypeRegistry::Entry& entry : registry.Entries()) {
        // For the error message, "IfUnit" is shown as "If". A name without the ending gives npos,
        // which keeps it whole.
        if (entry.info().DerivesFrom<Unit>())
            known.push_back(entry.name.substr(0, entry.name.rfind(unitEnding)));
    }
    name.Fail(DescribeUnknownName("step", name.text, known));
}

// Keeps the file and line of the place, so that a mistake found through the empty map is still
// reported there.
DataNode EmptyMapAt(const DataNode& place) {
    return {.kind = DataNode::Kind::Map, .file = place.file, .line = place.line};
}

} // namespace

// Appends to the output. Nested lists are flattened in order, so [a, [b, c]] adds a, b and c, and
// null adds nothing.
void StepReader::Read(const DataNode& steps, ControlOutput& output) {
    if (!steps.IsList() && !steps.IsNull())
        return output.steps.push_back(ReadStep(steps));

    for (const DataNode& step : steps.List())
        Read(step, output);
}

// An expression is recognized first. Otherwise the first key of a map is the step's name, and a
// bare name counts as a map without entries.
ControlOutput::Step StepReader::ReadStep(const DataNode& step) {
    if (IsExpression(step))
        return {std::make_unique<StatementUnit>(CompileStatement(step, scope)), step.Where()};
    if (step.IsMap() && step.keys.empty())
        step.Fail("a step begins with its name");

    const DataNode& name = step.IsMap() ? step.keys.front() : step;
    std::unique_ptr<Unit> unit = CreateUnit(name);
    ReadUnit(*unit, step.IsMap() ? step : EmptyMapAt(step));
    return {std::move(unit), fmt::format("{}: {}", step.Where(), name.text)};
}

// Takes the entries by value because it rewrites their keys. Fields are read before Define, since
// the ports may depend on them, and the ports must be known before the keys can be checked.
void StepReader::ReadUnit(Unit& unit, DataNode entries) {
    const TypeInfo& type = unit.GetType();

    // The step's name gives way to the key of whatever its value is meant for.
    const bool hasMainValue = !entries.items.empty() && !entries.items.front().IsNull();
    // With no shorthand the key becomes empty for now, and is replaced by the first input's key
    // once Define has listed the ports.
    if (hasMainValue) {
        entries.keys.front().text = type.shorthand;
    } else if (!entries.items.empty()) {
        entries.keys.erase(entries.keys.begin());
        entries.items.erase(entries.items.begin());
    }

    // Only entries that name a field go to the unit's Read. The rest are checked against the ports
    // further down.
    DataNode fields = EmptyMapAt(entries);
    for (std::size_t i = 0; i < entries.keys.size(); ++i) {
        if (type.FindField(entries.keys[i].text)) {
            fields.keys.push_back(entries.keys[i]);
            fields.items.push_back(entries.items[i]);
        }
    }
    unit.Read(fields, *scope.reader);

    UnitPorts ports(entries, scope);
    unit.Define(ports);
    if (hasMainValue && type.shorthand.empty()) {
        if (ports.inputs.empty())
            entries.Fail(fmt::format("{} takes no value after its name", type.id.Name()));
        entries.keys.front().text = ports.inputs.front().key;
    }

    std::vector<std::string> known;
    for (const FieldInfo& field : type.fields)
        known.push_back(field.name);
    std::ranges::transform(ports.inputs, std::back_inserter(known), &UnitPorts::InputPort::key);
    std::ranges::transform(ports.outputs, std::back_inserter(known), &UnitPorts::OutputPort::key);
    std::ranges::transform(ports.branches, std::back_inserter(known), &UnitPorts::BranchPort::key);
    entries.AllowKeys(known);

    Connect(ports, entries);
}

// Inputs are compiled before this step's outputs are declared, so they cannot use the names it
// introduces. Branches come last, so the steps inside them can.
void StepReader::Connect(const UnitPorts& ports, const DataNode& entries) {
    for (const auto& input : ports.inputs) {
        if (const DataNode* value = entries.Find(input.key))
            *input.source = ReadInput(*value, input.type);
        else if (input.isRequired)
            entries.Fail(fmt::format("this step needs '{}'", input.key));
    }

    for (const auto& output : ports.outputs) {
        if (const DataNode* name = entries.Find(output.key))
            *output.variable = scope.Declare(name->Text(), VariableKind::Flow, *output.type, *name);
    }

    // In the order written, so that a name is known from where it first appears.
    for (std::size_t i = 0; i < entries.keys.size(); ++i) {
        const auto branch =
            std::ranges::find(ports.branches, entries.keys[i].text, &UnitPorts::BranchPort::key);
        if (branch != ports.branches.end())
            Read(entries.items[i], *branch->output);
    }
}

// A null type marks an input that accepts any value. Plain data for it is read as a string, while
// an expression is compiled with no type demanded.
GraphExpression StepReader::ReadInput(const DataNode& value, const GraphType* type) {
    if (IsExpression(value))
        return CompileValue(value, scope, type);

    const GraphType& written = type ? *type : GraphTypeOf<std::string>();
    return GraphExpression::Literal(written.read(value, *scope.reader));
}

} // namespace Engine
