#pragma once

#include "engine/graphs/Unit.h"

namespace Engine {

/// Private to the graphs library: compiles a list of steps into connected units. Throws DataError.
class StepReader {
public:
    explicit StepReader(GraphScope& scope) : scope(scope) {}

    /// A single step may stand for a list of one.
    void Read(const DataNode& steps, ControlOutput& output);

private:
    ControlOutput::Step ReadStep(const DataNode& step);
    void ReadUnit(Unit& unit, DataNode entries);
    void Connect(const UnitPorts& ports, const DataNode& entries);
    GraphExpression ReadInput(const DataNode& value, const GraphType* type);

    GraphScope& scope;
};

} // namespace Engine
