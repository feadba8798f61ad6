#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/core/messaging/IMessageResolver.h"

#include <span>

namespace Engine {
class GameObject;
}

namespace Marovane {
class IActor;
class IActorMotor;
class IBlackboard;
class ICoroutineHost;
class IFocalPoint;
class IInventory;
class ISensor;
} // namespace Marovane

namespace Marovane::Actors {

/// Decides what an actor does over time, and receives every message sent to it.
class IActorBrain {
public:
    virtual ~IActorBrain() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;

    /// `delta` is the game time that this step stands for.
    virtual void Tick(float delta) = 0;

    /// Never null.
    virtual AnyReply OnMessage(const AnyMessage& message) = 0;

    /// Its actor is being destroyed: the last chance to let go of things while the scene can be reached.
    virtual void Destroy() {}
};

/// What an actor hands its brain. None is null, and all last as long as the actor's scene does.
struct ActorModules {
    GameObject* root = nullptr;
    ISensor* sensor = nullptr;
    IFocalPoint* focalPoint = nullptr;
    std::shared_ptr<IActorMotor> motor; ///< The one that is current when the brain is made.
    IBlackboard* blackboard = nullptr;
    IInventory* inventory = nullptr;
};

using ResolvingComponents = std::span<IMessageResolvingComponent* const>;

class ActorBrainConfig : public Asset {
public:
    /// Called once, when the actor starts. `host` outlives the scene.
    virtual std::unique_ptr<IActorBrain> Create(IActor& actor, ICoroutineHost& host,
                                                const ActorModules& modules,
                                                ResolvingComponents messageResolvingComponents,
                                                bool enabled) const = 0;
};

/// Does nothing and refuses every message.
class NullActorBrain : public IActorBrain {
public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void Tick(float) override {}
    AnyReply OnMessage(const AnyMessage& message) override { return message.Unresolved(); }

private:
    bool enabled = false;
};

} // namespace Marovane::Actors
