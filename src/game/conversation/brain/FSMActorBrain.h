#pragma once

#include "game/actors/brain/ResolverConfig.h"
#include "game/contracts/world/IActorHome.h"
#include "game/conversation/brain/UVSFSMMessageResolver.h"

namespace Engine {
class StateGraph;
class StateGraphMachine;
} // namespace Engine

namespace Marovane::Conversations {

class FSMActorBrainConfig final : public Actors::ActorBrainConfig {
public:
    Ref<StateGraph> stateGraph;
    Ref<Actors::ResolverConfig> resolverConfig;

    std::unique_ptr<Actors::IActorBrain> Create(IActor& actor, ICoroutineHost& host,
                                                const Actors::ActorModules& modules,
                                                Actors::ResolvingComponents components,
                                                bool enabled) const override;

    static void Describe(TypeBuilder<FSMActorBrainConfig>& type);
};

/// Runs a state graph on a child object "Brain", and lets it choose the messages that the actor serves.
///
/// The graph is given "Sensor", "Blackboard", "Actor", "SlotToken" and "Messaging". At each tick it hears
/// "OnHomeChange" if the home is another, then "StateUpdate" and "OnSensorStateChange"; when a conversation
/// starts it hears the last two the other way round. Both bring the sensor.
class FSMActorBrain final : public Actors::IActorBrain, public Trackable {
public:
    FSMActorBrain(IActor& actor, const Actors::ActorModules& modules, Ref<StateGraph> stateGraph,
                  std::shared_ptr<IMessageResolver<>> resolver);

    /// A disabled graph hears nothing, but its gate still answers.
    bool Enabled() const override;
    void SetEnabled(bool value) override;
    void Tick(float delta) override;
    AnyReply OnMessage(const AnyMessage& message) override { return gate.ResolveAny(message); }
    void Destroy() override { SetEnabled(false); }

private:
    void OnConversationStart(IActor* other);
    void RaiseWithSensor(std::string_view event) const;

    IActor& actor;
    Handle<ISensor> sensor;
    Handle<GameObject> machineGO;
    Handle<StateGraphMachine> machine;
    UVSFSMMessageResolver gate;
    HomeId currentHomeId;
};

} // namespace Marovane::Conversations
