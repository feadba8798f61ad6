#pragma once

#include "engine/graphs/ScriptGraph.h"

namespace Engine {

/// Named states with a script graph each, and one more graph that is active in all of them.
class StateGraph final : public Asset {
public:
    const ScriptGraph& Always() const { return *always; }
    const std::string& StartState() const { return start; }

    /// Throws for a name that is no state's.
    const ScriptGraph& State(const std::string& name) const { return *states.at(name); }

    void Read(const DataNode& node, DataReader& reader) override;
    void DropReferences() override;

private:
    std::unique_ptr<ScriptGraph> always = std::make_unique<ScriptGraph>();
    std::map<std::string, std::unique_ptr<ScriptGraph>> states;
    std::string start;
};

} // namespace Engine
