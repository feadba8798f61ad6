#pragma once

#include "engine/base/Math.h"
#include "game/contracts/actors/ActorId.h"
#include "game/contracts/actors/IActorMotor.h"
#include "game/contracts/actors/INode.h"
#include "game/contracts/actors/IPersona.h"
#include "game/core/IReferable.h"
#include "game/core/messaging/AnyMessage.h"

#include <memory>
#include <string_view>

namespace Marovane {

/// The replaceable parts of an actor.
struct Modules {
    std::shared_ptr<IActorMotor> motor; ///< May be null.
};

/// Something an actor has been told to do. It may be paused and executed again any number of times.
class IActorCommand {
public:
    virtual ~IActorCommand() = default;

    virtual void Execute(const Modules& modules) = 0;
    virtual void Pause(const Modules& modules) = 0;
};

/// Puts other motors on top of an actor's own for a while. The actor's stack owns them.
class IModuleOverride {
public:
    virtual ~IModuleOverride() = default;

    virtual void Override(Modules overrides) = 0;

    /// Undoes every Override made through this handle, destroying their motors.
    virtual void Pop() = 0;
};

/// A character, or an object that behaves as one. Keep it by Handle: it dies with its scene.
class IActor : public virtual IReferable {
public:
    virtual ActorId Id() const = 0;
    virtual Vec3 Position() const = 0;
    virtual INode& RootNode() = 0;
    virtual const IPersona& Persona() const = 0;
    virtual bool HasTag(std::string_view tag) const = 0;
    virtual void DestroyGameObject() = 0;

    virtual void OnEnterConversation(IActor* other) = 0;
    virtual void OnLeaveConversation(IActor* other) = 0;

    /// Executes the command at once, and remembers it in the open command group, if there is one.
    virtual void IssueCommand(std::shared_ptr<IActorCommand> command) = 0;

    virtual Modules GetModules() = 0;
    virtual std::unique_ptr<IModuleOverride> PushModuleOverride() = 0;

    /// Pauses the remembered commands until the matching pop, which issues them again.
    virtual void PushCommandGroup() = 0;
    virtual void PopCommandGroup() = 0;

    /// Asks the actor's brain to act. Never null: a message that it refuses comes back cancelled.
    template<IMessage Message>
    WaitablePtr<typename Message::Reply> SendMessage(Message message) {
        return ReplyCast<typename Message::Reply>(Send(AnyMessage::Of(std::move(message))));
    }

    virtual AnyReply Send(const AnyMessage& message) = 0;
};

} // namespace Marovane
