#pragma once

#include "engine/base/Routine.h"
#include "engine/graphs/GraphExpression.h"

namespace Engine {

class GraphMachine;
struct ControlOutput;

/// One firing of an event, on its way through the steps. It runs inside the call that fires it up to its
/// first wait, and then once a frame.
class GraphFlow final : public Trackable {
public:
    explicit GraphFlow(GraphMachine& machine);

    /// An exception is logged with the step that threw it, and ends this flow alone.
    static void Start(const std::shared_ptr<GraphFlow>& flow, const ControlOutput& steps);

    /// Runs the output's steps to their end.
    Routine Trigger(const ControlOutput& output, std::size_t firstStep = 0);

    /// Readies it for another firing, unless it needed a routine or was ended early.
    bool TryReset();

    /// It is never resumed, but one that is running just now goes on to its next wait.
    void Abandon() { Expire(); }

    /// It takes no further step, even if it is running just now.
    void Stop();

    /// Throws once the machine is destroyed.
    GraphMachine& Machine() const;

    /// A variable that was never set reads as its type's default.
    GraphValue Read(const VariableDeclaration& variable);
    void Write(const VariableDeclaration& variable, const GraphValue& value);

    VariableTable variables;

private:
    /// The steps of an output that are still to be taken.
    struct Remainder {
        const ControlOutput* output = nullptr;
        std::size_t firstStep = 0;
    };

    /// Takes steps by plain calls, so that most events cost no routine. At the first step that might wait it
    /// answers false, and leaves the rest in `remainders`, innermost first.
    bool RunAhead(const ControlOutput& output);

    static Routine RunRemainders(std::shared_ptr<GraphFlow> flow);
    void ReportFailure();

    VariableTable& TableOf(VariableKind kind);
    void CountTrigger();

    Handle<GraphMachine> machine;
    std::vector<Remainder> remainders;
    RoutineHandle routine;
    int countedFrame = 0;
    int triggersThisFrame = 0;
    bool isStopped = false;
};

} // namespace Engine
