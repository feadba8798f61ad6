/*
 * Supplies the graph units that loop over actors or hold a conversation until something has ended.
 * Define declares a unit's ports, and Run is a coroutine that reads its inputs from the flow and
 * triggers a control output when it is time to go on. Awaiting Trigger keeps Run in place while
 * that branch runs, which lets one unit take actors in turn and another tie an event to a branch.
 * Run is const, so the state of a run lives in the flow or in the coroutine's locals, not in the
 * unit.
 */
#include "engine/graphs/Unit.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/conversation/operations/ReplyWaits.h"
#include "game/conversation/units/UnitFamilies.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UVS {
namespace {

/// Passes over those that are not in the scene.
class ForEachActor final : public Unit {
public:
    static void Describe(TypeBuilder<ForEachActor>& type) {
        type.Field("actors", &ForEachActor::actors).Shorthand();
    }

    void Define(UnitPorts& ports) override {
        ports.Output("actor", actor);
        ports.Output("body", body);
        ports.Output("exit", exit);
    }

    Routine Run(GraphFlow& flow) const override {
        for (const Ref<ActorDefinition>& definition : actors) {
            // Looked up only when its turn comes, so an actor that left the scene during an
            // earlier pass is skipped. With three entries, the second empty and the others
            // present, body runs twice and then exit once; an empty list goes straight to exit.
            if (IActor* found =
                    definition ? Inject::Get<IActorDictionary>()->FindActor(definition->Id()) : nullptr) {
                // Set before body is triggered, so that the branch finds this pass's actor in the
                // flow.
                actor.Set(flow, found);
                co_await flow.Trigger(body);
            }
        }
        co_await flow.Trigger(exit);
    }

private:
    std::vector<Ref<ActorDefinition>> actors;
    ValueOutput<Handle<IActor>> actor;
    ControlOutput body;
    ControlOutput exit;
};

class WaitForReply final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.RequiredInput("Reply", reply);
        ports.Output("finished", finished);
        ports.Output("cancelled", cancelled);
    }

    Routine Run(GraphFlow& flow) const override {
        const auto awaited = reply.Get(flow);
        co_await awaited;
        // A reply that ended without success leaves through cancelled, so just one of the two
        // outputs is triggered.
        co_await flow.Trigger(awaited && awaited->WasSuccessful() ? finished : cancelled);
    }

private:
    ValueInput<std::shared_ptr<ReplyYieldInstructionBase>> reply;
    ControlOutput finished;
    ControlOutput cancelled;
};

class WaitForYieldInstruction final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.RequiredInput("Yield Instruction", wait);
        ports.Output("complete", complete);
    }

    Routine Run(GraphFlow& flow) const override {
        // An empty instruction counts as already over, and the flow goes on without a wait.
        if (const auto awaited = wait.Get(flow))
            co_await awaited;
        co_await flow.Trigger(complete);
    }

private:
    ValueInput<std::shared_ptr<YieldInstruction>> wait;
    ControlOutput complete;
};

class WaitForCoroutine final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.RequiredInput("coroutine", coroutine);
        ports.Output("complete", complete);
    }

    Routine Run(GraphFlow& flow) const override {
        // A routine that has already ended is not awaited, so complete follows at once.
        if (const RoutineHandle awaited = coroutine.Get(flow); awaited.IsRunning())
            co_await awaited;
        co_await flow.Trigger(complete);
    }

private:
    ValueInput<RoutineHandle> coroutine;
    ControlOutput complete;
};

/// The event lasts as long as the branch "Meanwhile", even if the flow is stopped there.
class StartCinematicEvent final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.Input("Event", event);
        ports.Output("Meanwhile", meanwhile);
        ports.Output("Done", done);
    }

    Routine Run(GraphFlow& flow) const override {
        {
            // The inner block closes before done is triggered, so the event has been cancelled by
            // the time that branch starts.
            const Ref<CinematicEventDefinition> staged = event.Get(flow);
            // Without a definition no event is started, yet both branches still run.
            const Playing playing{staged ? Inject::Get<ICinematicEventBroadcaster>()->StartEvent(staged->Id())
                                         : nullptr};
            co_await flow.Trigger(meanwhile);
        }
        co_await flow.Trigger(done);
    }

private:
    struct Playing {
        ~Playing() {
            // An exception that left a destructor would end the program, hence the guard around
            // Cancel.
            if (wait)
                Log::Guard([&] { wait->Cancel(); });
        }

        WaitablePtr<> wait;
    };

    ValueInput<Ref<CinematicEventDefinition>> event;
    ControlOutput meanwhile;
    ControlOutput done;
};

/// Has its ports so that graphs can be wired up with it, and no behaviour: entering it is an error that ends the
/// flow.
class ManageActorTools final : public Unit {
public:
    void Define(UnitPorts& ports) override { ports.Output("Complete", complete); }

    Routine Run(GraphFlow&) const override {
        throw std::logic_error("ManageActorTools has no behaviour, so it ends its flow");
        // Never reached, but it makes Run a coroutine, so the exception is raised inside the
        // routine and not by a plain function call.
        co_return;
    }

private:
    ControlOutput complete;
};

} // namespace

void RegisterWaitUnits(TypeRegistry& registry) {
    registry.Add<ForEachActor>();
    registry.Add<WaitForReply>();
    registry.Add<WaitForYieldInstruction>();
    registry.Add<WaitForCoroutine>();
    registry.Add<StartCinematicEvent>();
    registry.Add<ManageActorTools>();
}

} // namespace Marovane::UVS
