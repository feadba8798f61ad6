#pragma once

#include "game/actors/ActorCommandResolver.h"
#include "game/actors/brain/IActorBrain.h"
#include "game/actors/brain/PendingReplies.h"
#include "game/actors/motion/ActorMotorConfig.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/actors/Sensor.h"
#include "game/contracts/blackboard/HotInitializingBlackboard.h"
#include "game/contracts/conversation/IEntityConversationBroadcaster.h"
#include "game/contracts/view/IFocalPoint.h"
#include "game/core/application/CoroutineHosts.h"

namespace Marovane::Actors {

class ActorEntityActivator;
class ActorEntityMarshallable;

/// Makes its object an actor. One with an id of its own is hidden until the activation service finds the
/// career loaded and the scene ready, and is then put at its home or where it was saved.
///
/// No sender is left waiting: while the actor is switched off, and once it is destroyed, every reply that it
/// still owes ends as cancelled.
class ActorEntity final : public ComponentCoroutineHost<Component>,
                          public IActor,
                          public IFocalPoint,
                          public IEntityConversationBroadcaster {
public:
    Ref<ActorDefinition> definition;
    Ref<ActorMotorConfig> motorConfig;  ///< Without one it never moves.
    Ref<ActorBrainConfig> brainConfig;  ///< Without one it refuses every message.
    int brainTickInterval = 8;          ///< 1 ticks the brain every frame, anything else every 60th.
    Handle<IPersona> personaDefinition; ///< Without one it goes by its object's name.
    std::vector<std::string> tags;
    bool allowModuleOverrides = false;
    bool storePositon = false; ///< Saves its position, instead of beginning at its home.

    ActorEntity();
    ~ActorEntity() override;

    static void Describe(TypeBuilder<ActorEntity>& type);

    ActorId Id() const override { return definition ? definition->Id() : ActorId::Invalid(); }
    INode& RootNode() override;
    const IPersona& Persona() const override {
        return personaDefinition ? *personaDefinition : *fallbackPersona;
    }
    bool HasTag(std::string_view tag) const override;
    void DestroyGameObject() override { Owner().Destroy(); }

    /// Of the visible body, which lags behind the motor's.
    Vec3 Position() const override { return GetTransform().Position(); }
    Transform* LookAtTransform() override { return &GetTransform(); }
    Transform* FollowTransform() override { return &GetTransform(); }

    void OnEnterConversation(IActor* other) override;
    void OnLeaveConversation(IActor* other) override;

    void IssueCommand(std::shared_ptr<IActorCommand> command) override {
        commandResolver.IssueCommand(std::move(command));
    }
    void PushCommandGroup() override { commandResolver.PushGroup(); }
    void PopCommandGroup() override { commandResolver.PopGroup(); }

    /// The current motor. Ask again each time, since an override may replace it.
    IActorMotor& Motor() const { return *motors.Current(); }
    Modules GetModules() override { return {motors.Current()}; }
    std::unique_ptr<IModuleOverride> PushModuleOverride() override;

    AnyReply Send(const AnyMessage& message) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { owedReplies.AbandonAll(); }
    void OnDestroy() override;

    bool Register();
    void CreateBrain();
    void TickBrain();

    ModuleOverrideContainer motors;
    ActorCommandResolver commandResolver{motors};
    HotInitializingBlackboard blackboard;
    TmpSensor sensor;
    Handle<INode> rootNode;
    std::unique_ptr<IPersona> fallbackPersona;
    std::unique_ptr<ActorEntityActivator> activator;
    std::unique_ptr<ActorEntityMarshallable> marshallable;
    PendingReplies owedReplies;
    std::unique_ptr<IActorBrain> brain; ///< Last, since it refers to the rest.
};

} // namespace Marovane::Actors
