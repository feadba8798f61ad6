#pragma once

#include "engine/graphs/Unit.h"

namespace Engine {

/// Events, each with the steps that it starts. docs/content.md shows how one is written.
class ScriptGraph : public Asset {
public:
    struct Listener {
        std::string event;
        std::vector<VariableDeclaration> arguments; ///< The event may bring more than these.
        ControlOutput steps;
    };

    std::span<const Listener> Listeners() const { return listeners; }
    bool ListensTo(std::string_view event) const;

    /// Reads the `given` and `variables` of a graph.
    static GraphScope ReadScope(const DataNode& node, DataReader& reader);
    void ReadEvents(const DataNode& events, const GraphScope& scope);

    void Read(const DataNode& node, DataReader& reader) override;
    void DropReferences() override { listeners.clear(); }

private:
    std::vector<Listener> listeners;
};

} // namespace Engine
