/*
 * Builds and drives an actor brain whose behaviour comes from a state graph. Create makes a
 * resolver and hands it to the brain, which puts its gate in front; messages to the actor go
 * through that gate, and the graph gets the same gate as a variable to open and close kinds of
 * message. The constructor fills in the variables and leaves the machine off, so nothing runs
 * until SetEnabled. After that, Tick and the start of a conversation feed events to the graph.
 */
#include "game/conversation/brain/FSMActorBrain.h"

#include "engine/graphs/GraphMachine.h"
#include "engine/graphs/StateGraph.h"
#include "game/contracts/actors/Sensor.h"
#include "game/contracts/blackboard/IBlackboard.h"
#include "game/contracts/conversation/IEntityConversationBroadcaster.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {
namespace {

/// What "SlotToken" holds until the graph accepts an offer.
class NullSlotToken final : public IGallerySlotAccessToken {
public:
    // The graph can question this token without a null check: it reads as invalid and empty, and
    // returning it does nothing.
    bool IsValid() const override { return false; }
    IActor* Actor() const override { return nullptr; }
    IInteractable* Interactable() const override { return nullptr; }
    ItemId Item() const override { return {}; }
    void ReturnToken() override {}
};

} // namespace

void FSMActorBrainConfig::Describe(TypeBuilder<FSMActorBrainConfig>& type) {
    type.Field("stateGraph", &FSMActorBrainConfig::stateGraph).Required();
    type.Field("resolverConfig", &FSMActorBrainConfig::resolverConfig).Required();
}

std::unique_ptr<Actors::IActorBrain> FSMActorBrainConfig::Create(IActor& actor, ICoroutineHost& host,
                                                                 const Actors::ActorModules& modules,
                                                                 Actors::ResolvingComponents components,
                                                                 bool enabled) const {
    auto brain = std::make_unique<FSMActorBrain>(actor, modules, stateGraph,
                                                 resolverConfig->CreateResolver(actor, host, components));
    // The constructor leaves the machine off, so this call is what starts the graph.
    brain->SetEnabled(enabled);
    return brain;
}

// The gate is built from *machineGO, so machineGO must stay declared before gate in the class:
// members are initialised in the order of their declaration.
FSMActorBrain::FSMActorBrain(IActor& actor, const Actors::ActorModules& modules, Ref<StateGraph> stateGraph,
                             std::shared_ptr<IMessageResolver<>> resolver)
    : actor(actor),
      sensor(modules.sensor),
      machineGO(&GameObject::Create("Brain", modules.root)),
      gate(std::move(resolver), *machineGO) {
    machineGO->ExcludeFromCopies();

    // The actor owns its blackboard, and outlives the graph.
    const std::shared_ptr<IBlackboard> borrowed(std::shared_ptr<void>(), modules.blackboard);

    VariableTable& given = machineGO->AddComponent<GraphVariables>().values;
    given.Set("Sensor", GraphValue::Of(sensor));
    // This pointer shares an empty owner, so it deletes nothing and doesn't keep the blackboard
    // alive.
    given.Set("Blackboard", GraphValue::Of(borrowed));
    given.Set("Actor", GraphValue::Of(Handle(&actor)));
    // The interface type is spelled out because make_shared alone yields a pointer to
    // NullSlotToken, which is another type.
    given.Set("SlotToken",
              GraphValue::Of<std::shared_ptr<IGallerySlotAccessToken>>(std::make_shared<NullSlotToken>()));
    given.Set("Messaging", GraphValue::Of(Handle<IMessagingActivator>(&gate)));

    machine = &machineGO->AddComponent<StateGraphMachine>();
    // Switched off before it is given its graph, so that the graph waits for SetEnabled(true).
    machine->SetEnabled(false);
    machine->graph = std::move(stateGraph);

    // An actor that doesn't broadcast conversations is no error; its graph then gets its events
    // from Tick alone.
    if (auto* broadcaster = dynamic_cast<IEntityConversationBroadcaster*>(&actor))
        broadcaster->onConversationStart.Add(this, &FSMActorBrain::OnConversationStart);
}

bool FSMActorBrain::Enabled() const {
    return machine && machine->IsEnabled();
}

void FSMActorBrain::SetEnabled(bool value) {
    if (machine)
        machine->SetEnabled(value);
}

void FSMActorBrain::Tick(float) {
    const HomeId home = Inject::Get<IActorHomeTracker>()->GetHome(actor.Id())->Id();
    // The exchange stores the new home and returns the old one, so a move is reported once: going
    // from A to B raises the event on that tick, and the next tick compares B with B. The first
    // tick compares with whatever the member started as.
    if (std::exchange(currentHomeId, home) != home)
        TriggerCustomEvent(*machineGO, "OnHomeChange");

    RaiseWithSensor("StateUpdate");
    RaiseWithSensor("OnSensorStateChange");
}

void FSMActorBrain::OnConversationStart(IActor*) {
    RaiseWithSensor("OnSensorStateChange");
    RaiseWithSensor("StateUpdate");
}

void FSMActorBrain::RaiseWithSensor(std::string_view event) const {
    // The event gets a view of this one local value, so it has to stay in scope until the call
    // returns.
    const GraphValue argument = GraphValue::Of(sensor);
    TriggerCustomEvent(*machineGO, event, {&argument, 1});
}

} // namespace Marovane::Conversations
