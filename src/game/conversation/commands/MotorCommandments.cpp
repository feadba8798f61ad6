/*
 * Turns orders to look or move into motor calls and a wait that ends in success, timeout or
 * failure. The configs build a command and pass it to the actor; Execute on the command then sets
 * the motor going and starts a coroutine that checks on it once a frame. Looking and moving differ
 * in how they set off and in what counts as arrival.
 */
#include "game/conversation/commands/MotorCommandments.h"

#include "engine/base/Rotation.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/actors/IActorMotor.h"
#include "game/core/application/ICoroutineHost.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Conversations {

void MotorCommandment::Execute(const Modules& modules) {
    // Stops the earlier watcher, so that a repeated call leaves one coroutine, and gives the
    // command its full time again.
    routine.Stop();
    if (modules.motor)
        SetGoing(*modules.motor);
    // Started even without a motor: Await then finds it expired and finishes with Failure. The
    // command must already be owned by a shared pointer.
    routine = Inject::Get<ICoroutineHost>()->StartCoroutine(Await(shared_from_this(), modules.motor));
}

void MotorCommandment::Pause(const Modules& modules) {
    // The motor is stopped only while this command is being watched, so pausing a finished one
    // doesn't halt a motor that may be serving another. The wait stays open, and Execute can take
    // it up again.
    if (routine.IsRunning() && modules.motor)
        modules.motor->Stop(false);
    routine.Stop();
}

Routine MotorCommandment::Await(std::shared_ptr<MotorCommandment> command, std::weak_ptr<IActorMotor> motor) {
    const Stopwatch stopwatch = Stopwatch::Create();
    while (command->actor && !motor.expired()) {
        // Arrival is tested before time, so arriving on the frame when the time runs out is a
        // success, and a timeOut of 0 still gets one check.
        if (command->HasArrived(*motor.lock()))
            co_return command->Finish(CommandmentResult::Success);
        if (stopwatch.Elapsed() >= command->timeOut)
            co_return command->Finish(CommandmentResult::Timeout);
        co_await NextFrame();
    }
    command->Finish(CommandmentResult::Failure);
}

Commandment LookAtCommandment::Issue(IActor& actor, Vec3 destination, float timeOut) {
    const auto command = std::make_shared<LookAtCommandment>(actor, destination, timeOut);
    actor.IssueCommand(command);
    return command;
}

void LookAtCommandment::SetGoing(IActorMotor& motor) const {
    // The height difference is dropped so that the actor turns without tilting: with y up, an
    // offset of (3, 5, 4) becomes (3, 0, 4), then (0.6, 0, 0.8).
    motor.TurnTowards(LookRotation(Normalized(ProjectOnPlane(destination - motor.Position(), Axis::up))));
}

bool LookAtCommandment::HasArrived(const IActorMotor& motor) const {
    constexpr float closeEnoughDegrees = 5.0f;
    // Compares with the motor's own target, so SetGoing must have run first. An angle of 4.9
    // degrees counts as arrived, and 5 doesn't.
    return AngleBetween(motor.RotateTarget(), motor.Rotation()) < closeEnoughDegrees;
}

void MoveCommandment::SetGoing(IActorMotor& motor) const {
    motor.SetTarget(destination);
}

bool MoveCommandment::HasArrived(const IActorMotor& motor) const {
    return motor.DistanceToTarget() <= completeDistance;
}

Commandment LookAtCommandmentConfig::Execute(IActor& actor, Vec3 destination) const {
    return LookAtCommandment::Issue(actor, destination, timeOut);
}

void LookAtCommandmentConfig::Describe(TypeBuilder<LookAtCommandmentConfig>& type) {
    type.Field("timeOut", &LookAtCommandmentConfig::timeOut);
}

Commandment MoveCommandmentConfig::Execute(IActor& actor, Vec3 destination) const {
    const auto command = std::make_shared<MoveCommandment>(actor, destination, timeOut, completeDistance);
    actor.IssueCommand(command);
    return command;
}

void MoveCommandmentConfig::Describe(TypeBuilder<MoveCommandmentConfig>& type) {
    type.Field("completeDistance", &MoveCommandmentConfig::completeDistance);
    type.Field("timeOut", &MoveCommandmentConfig::timeOut);
}

} // namespace Marovane::Conversations
