/*
 * Serves walk and turn messages by driving the actor's motor from coroutines. Resolve returns a
 * reply while Walk or Turn checks the motor once a frame, until it is done, the reply is cancelled
 * or, for a walk, the time runs out. The routine then finishes the reply with what was achieved.
 * Actor and motor are tested again after each suspension, because either may be gone by the next
 * frame. A teleporting move needs no routine, and its reply is finished before it is returned.
 */
#include "game/actors/brain/MovementResolvers.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/actors/motion/ActorMotorExt.h"
#include "game/core/application/ICoroutineHost.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Actors {

namespace {

/// A motor that has only just been given its target still counts as stopped.
constexpr float secondsToGetGoing = 0.2f;

/// An actor with the motor that one message drives, for a routine that may outlive both.
struct Mover {
    explicit Mover(IActor& owner) : actor(&owner), motor(owner.GetModules().motor.get()) {}

    // Must be asked again after every co_await before the motor is used, since holding a Mover
    // does not promise that either still exists.
    bool Exists() const { return actor && motor; }

    void StopAtOnce() const {
        if (Exists())
            motor->Stop(true);
    }

    Handle<IActor> actor;
    Handle<IActorMotor> motor;
};

// Measured to the motor's own target, not to the destination in the message.
float DistanceLeft(const IActorMotor& motor) {
    return glm::distance(motor.Position(), motor.MoveTarget());
}

bool StepWalk(IActorMotor& motor, float elapsed, float minDistance, float teleportDistance) {
    const float distance = DistanceLeft(motor);
    if (elapsed > secondsToGetGoing && (motor.IsCompletelyStopped() || distance <= minDistance))
        return true;
    if (distance > teleportDistance)
        return false;

    motor.Teleport(motor.MoveTarget(), motor.Rotation(), false);
    return true;
}

// The message is taken by value, because the routine goes on after the sender's reference may have
// ended.
Routine Walk(Mover mover, MoveToPointMessage message, MessageReplyPtr<MoveToPointReplyData> reply,
             float teleportDistance) {
    reply->onCancelled.Add([mover] { mover.StopAtOnce(); });
    mover.motor->SetTarget(message.destination);

    const Stopwatch stopwatch = Stopwatch::Create();
    // A timeout of zero means no limit. The loop tests arrival first, so a walk that arrives in
    // the frame its time runs out still counts as reached.
    const auto hasTimedOut = [&] {
        return message.timeoutDuration != 0.0f && stopwatch.Elapsed() >= message.timeoutDuration;
    };

    bool hasArrived = false;
    while (!hasArrived && !reply->IsCancelled() && !hasTimedOut()) {
        co_await NextFrame();
        if (!mover.Exists()) {
            reply->Finish({.responder = mover.actor, .destination = message.destination});
            co_return;
        }

        // A cancelled walk must not snap the motor: it may have been given another target since.
        hasArrived = !reply->IsCancelled() &&
                     StepWalk(*mover.motor, stopwatch.Elapsed(), message.minDistance, teleportDistance);
    }

    reply->Finish({mover.actor, hasArrived, DistanceLeft(*mover.motor), mover.motor->MoveTarget()});

    // The cancel itself cleared the target, so one that is set by now belongs to a newer walk.
    if (reply->IsCancelled() && !mover.motor->TryGetTarget())
        mover.motor->Stop(false);
}

float AngleLeft(const IActorMotor& motor, Vec3 point) {
    return AngleBetween(ActorMotorExt::LevelLookRotation(point - motor.Position()), motor.Rotation());
}

// A snap is not reported as done in the same step. With a minAngle of 0.5 and a snapAngle of 2,
// 1.5 degrees left sets the final rotation and returns false; the next frame measures the result
// and ends the turn.
bool StepTurn(IActorMotor& motor, float minAngle, float snapAngle) {
    const float angle = AngleBetween(motor.Rotation(), motor.RotateTarget());
    if (motor.IsCompletelyStopped() || angle < minAngle)
        return true;

    if (angle < snapAngle)
        motor.Teleport(motor.Position(), motor.RotateTarget(), false);
    return false;
}

Routine Turn(Mover mover, LookAtPointMessage message, MessageReplyPtr<LookAtPointReplyData> reply,
             float snapAngle) {
    const Vec3 direction = Normalized(ProjectOnPlane(message.point - mover.motor->Position(), Axis::up));
    // A point straight above or below leaves no level direction to face, so the motor is left
    // alone and the reply ends as not facing.
    const bool canTurn = direction != Vec3(0.0f);
    if (canTurn) {
        reply->onCancelled.Add([mover] { mover.StopAtOnce(); });
        mover.motor->TurnTowards(LookRotation(direction));
    }

    bool isFacing = false;
    while (canTurn && !isFacing && !reply->IsCancelled()) {
        co_await NextFrame();
        if (!mover.Exists()) {
            reply->Finish({.responder = mover.actor, .target = message.point});
            co_return;
        }

        isFacing = !reply->IsCancelled() && StepTurn(*mover.motor, message.minAngle, snapAngle);
    }

    reply->Finish({mover.actor, isFacing, AngleLeft(*mover.motor, message.point), message.point});
}

} // namespace

WaitablePtr<MoveToPointReplyData> MoveToPointMessageResolver::Resolve(const MoveToPointMessage& message) {
    const auto reply = std::make_shared<MessageReply<MoveToPointReplyData>>(MessageReplyCancelMode::Manual);

    if (message.teleport) {
        ActorMotorExt::Teleport(*actor->GetModules().motor, message.destination);
        reply->Finish({.responder = actor, .didReachDestination = true, .destination = message.destination});
    } else {
        coroutineHost.StartCoroutine(Walk(Mover(*actor), message, reply, teleportDistance));
    }
    return reply;
}

WaitablePtr<LookAtPointReplyData> LookAtPointMessageResolver::Resolve(const LookAtPointMessage& message) {
    const auto reply = std::make_shared<LookAtPointReply>();
    coroutineHost.StartCoroutine(Turn(Mover(*actor), message, reply, snapAngle));
    return reply;
}

void MoveToPointMessageResolverConfig::Describe(TypeBuilder<MoveToPointMessageResolverConfig>& type) {
    type.Field("teleportDistance", &MoveToPointMessageResolverConfig::teleportDistance);
}

std::shared_ptr<IMessageResolver<MoveToPointMessage>>
MoveToPointMessageResolverConfig::CreateResolver(IActor& actor, ICoroutineHost& host) const {
    return std::make_shared<MoveToPointMessageResolver>(actor, host, teleportDistance);
}

void LookAtPointMessageResolverConfig::Describe(TypeBuilder<LookAtPointMessageResolverConfig>& type) {
    type.Field("snapAngle", &LookAtPointMessageResolverConfig::snapAngle);
}

std::shared_ptr<IMessageResolver<LookAtPointMessage>>
LookAtPointMessageResolverConfig::CreateResolver(IActor& actor, ICoroutineHost& host) const {
    return std::make_shared<LookAtPointMessageResolver>(actor, host, snapAngle);
}

} // namespace Marovane::Actors
