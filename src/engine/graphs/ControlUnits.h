#pragma once

#include "engine/graphs/Unit.h"

namespace Engine {

class IfUnit final : public BranchUnit {
public:
    void Define(UnitPorts& ports) override;

private:
    const ControlOutput& Choose(GraphFlow& flow) const override;

    ValueInput<bool> condition;
    ControlOutput whenTrue;
    ControlOutput whenFalse;
};

/// Reads its condition before each pass.
class WhileUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override;
    Routine Run(GraphFlow& flow) const override;

private:
    ValueInput<bool> condition;
    ControlOutput body;
};

/// Waits game time. No time at all is one frame.
class WaitForSecondsUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override;
    Routine Run(GraphFlow& flow) const override;

private:
    ValueInput<float> seconds;
};

/// Tests its condition at once, and then each frame.
class WaitUntilUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override;
    Routine Run(GraphFlow& flow) const override;

private:
    ValueInput<bool> condition;
};

/// Ends its own flow, whichever graph that is in.
class GoToStateUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override;
    Routine Run(GraphFlow& flow) const override;

    static void Describe(TypeBuilder<GoToStateUnit>& type);

private:
    std::string state;
};

} // namespace Engine
