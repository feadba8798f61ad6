/*
 * Compiles the data of a script graph into listeners, one for each event. The shared names under
 * "given" and "variables" are declared in a scope first, then each event's heading adds its
 * arguments to a copy of that scope, and StepReader compiles the event's steps against the copy.
 * StateGraph uses ReadScope and ReadEvents separately, to share one scope among several graphs.
 */
#include "engine/graphs/ScriptGraph.h"

#include "engine/base/Text.h"
#include "engine/graphs/GraphBindings.h"
#include "engine/graphs/StepReader.h"

#include <algorithm>

namespace Engine {
namespace {

// A missing table arrives as null and declares nothing. Keys and items run in parallel: the key is
// the variable's name and the item at the same index is the name of its type.
void DeclareAll(const DataNode* table, VariableKind kind, GraphScope& scope) {
    for (std::size_t i = 0; table && i < table->Keys().size(); ++i) {
        const DataNode& typeName = table->items[i];
        const GraphType& type = Global<GraphBindings>().RequireType(typeName.Text(), typeName);
        scope.Declare(table->keys[i].text, kind, type, typeName);
    }
}

/// "name", or "name(Type first, Type second)".
ScriptGraph::Listener ReadHeading(const DataNode& heading, GraphScope& scope) {
    const std::string_view text = heading.Text();
    const std::size_t open = text.find('(');
    ScriptGraph::Listener listener{std::string(Trim(text.substr(0, open)))};
    if (open == std::string::npos)
        return listener;

    // The 2 leaves out both parentheses. In "knock(IActor visitor)" the text has 21 characters and
    // open is 5, so 14 are taken from index 6: "IActor visitor".
    for (const std::string_view argument : Split(text.substr(open + 1, text.size() - open - 2), ',')) {
        const std::vector<std::string_view> words = Split(Trim(argument), ' ');
        if (words.size() != 2 || !text.ends_with(')'))
            heading.Fail("an event's arguments are written as in 'knock(IActor visitor, int times)'");

        const GraphType& type = Global<GraphBindings>().RequireType(words[0], heading);
        listener.arguments.push_back(scope.Declare(words[1], VariableKind::Flow, type, heading));
    }
    return listener;
}

} // namespace

bool ScriptGraph::ListensTo(std::string_view event) const {
    return std::ranges::find(listeners, event, &Listener::event) != listeners.end();
}

GraphScope ScriptGraph::ReadScope(const DataNode& node, DataReader& reader) {
    GraphScope scope(reader);
    DeclareAll(node.Find("given"), VariableKind::Object, scope);
    DeclareAll(node.Find("variables"), VariableKind::Graph, scope);
    return scope;
}

void ScriptGraph::ReadEvents(const DataNode& events, const GraphScope& scope) {
    for (std::size_t i = 0; i < events.Keys().size(); ++i) {
        // A fresh copy for each event keeps the arguments of one heading out of the next event's
        // scope. The heading must be read before the steps, which may use its arguments.
        GraphScope eventScope = scope;
        Listener listener = ReadHeading(events.keys[i], eventScope);
        StepReader(eventScope).Read(events.items[i], listener.steps);
        listeners.push_back(std::move(listener));
    }
}

void ScriptGraph::Read(const DataNode& node, DataReader& reader) {
    node.AllowKeys({"given", "variables", "events"});
    ReadEvents(node.At("events"), ReadScope(node, reader));
}

} // namespace Engine
