/*
 * Commands that drive an actor's motor towards a destination and wait for the result. The base
 * class keeps the destination, the time limit and the waiting routine, and its Execute and Pause
 * are final, so a subclass varies only in how it sets the motor going and how it recognises
 * arrival. The config assets hold the tuning values and turn an actor and a destination into a
 * Commandment.
 */
#pragma once

#include "engine/base/Routine.h"
#include "engine/scene/assets/Asset.h"
#include "game/contracts/actors/IActor.h"
#include "game/conversation/commands/CommandmentYieldInstruction.h"

namespace Marovane::Conversations {

/// Sets a motor going and waits for it. The time allowed begins anew whenever the actor takes the command up
/// again. It fails if the actor or the motor goes away.
class MotorCommandment : public CommandmentYieldInstruction,
                         public IActorCommand,
                         public std::enable_shared_from_this<MotorCommandment> {
public:
    MotorCommandment(IActor& actor, Vec3 destination, float timeOut)
        : destination(destination), actor(&actor), timeOut(timeOut) {}

    void Execute(const Modules& modules) final;
    void Pause(const Modules& modules) final;

protected:
    // Both hooks are const, so a subclass can't keep progress in ordinary fields: it judges by the
    // motor, the destination and its own settings.
    virtual void SetGoing(IActorMotor& motor) const = 0;
    virtual bool HasArrived(const IActorMotor& motor) const = 0;

    Vec3 destination;

private:
    // The coroutine frame holds its own copies of both pointers. The command therefore stays alive
    // across suspensions, while the motor may vanish and has to be locked again after a wait.
    static Routine Await(std::shared_ptr<MotorCommandment> command, std::weak_ptr<IActorMotor> motor);

    Handle<IActor> actor;
    float timeOut;
    RoutineHandle routine;
};

class LookAtCommandment final : public MotorCommandment {
public:
    using MotorCommandment::MotorCommandment;

    static Commandment Issue(IActor& actor, Vec3 destination, float timeOut);

private:
    void SetGoing(IActorMotor& motor) const override;
    bool HasArrived(const IActorMotor& motor) const override;
};

class MoveCommandment final : public MotorCommandment {
public:
    MoveCommandment(IActor& actor, Vec3 destination, float timeOut, float completeDistance)
        : MotorCommandment(actor, destination, timeOut), completeDistance(completeDistance) {}

private:
    void SetGoing(IActorMotor& motor) const override;
    bool HasArrived(const IActorMotor& motor) const override;

    // Copied at construction, so a command under way doesn't follow later changes to the value it
    // came from.
    float completeDistance;
};

class LookAtCommandmentConfig final : public Asset {
public:
    float timeOut = 0.0f;

    Commandment Execute(IActor& actor, Vec3 destination) const;

    static void Describe(TypeBuilder<LookAtCommandmentConfig>& type);
};

class MoveCommandmentConfig final : public Asset {
public:
    float completeDistance = 0.1f;
    float timeOut = 5.0f;

    Commandment Execute(IActor& actor, Vec3 destination) const;

    static void Describe(TypeBuilder<MoveCommandmentConfig>& type);
};

} // namespace Marovane::Conversations
