/*
 * Reads a graph of named states, where each state's events and the "always" events are compiled by
 * a ScriptGraph of their own against one shared scope.
 */
#include "engine/graphs/StateGraph.h"

#include "engine/base/Text.h"

namespace Engine {

void StateGraph::Read(const DataNode& node, DataReader& reader) {
    node.AllowKeys({"given", "variables", "always", "start", "states"});
    const DataNode& written = node.At("states");

    GraphScope scope = ScriptGraph::ReadScope(node, reader);
    // The scope gets the full list of names before any events are compiled, so a step in the first
    // state can already refer to the last one.
    for (const DataNode& name : written.Keys())
        scope.states.push_back(name.Text());

    for (const std::string& name : scope.states) {
        states[name] = std::make_unique<ScriptGraph>();
        states[name]->ReadEvents(written.At(name), scope);
    }
    if (const DataNode* events = node.Find("always"))
        always->ReadEvents(*events, scope);

    // Checked here so that an unknown start state fails at its place in the data, not later in
    // State.
    start = node.At("start").Text();
    if (!states.contains(start))
        node.At("start").Fail(DescribeUnknownName("state", start, scope.states));
}

void StateGraph::DropReferences() {
    always->DropReferences();
    states.clear();
}

} // namespace Engine
