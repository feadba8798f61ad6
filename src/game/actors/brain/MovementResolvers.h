#pragma once

#include "game/actors/brain/ResolverConfig.h"
#include "game/contracts/messages/MovementMessages.h"

// Both resolvers drive the motor that is current when the message comes, from a routine on the shared host.
// If the actor or that motor goes, the reply ends as not reached.

namespace Marovane::Actors {

/// A walk also counts as reached when the motor stops short: the reply's distance tells by how much.
class MoveToPointMessageResolver final : public IMessageResolver<MoveToPointMessage> {
public:
    MoveToPointMessageResolver(IActor& actor, ICoroutineHost& host, float teleportDistance)
        : actor(&actor), coroutineHost(host), teleportDistance(teleportDistance) {}

    WaitablePtr<MoveToPointReplyData> Resolve(const MoveToPointMessage& message) override;

private:
    Handle<IActor> actor;
    ICoroutineHost& coroutineHost;
    float teleportDistance;
};

class LookAtPointMessageResolver final : public IMessageResolver<LookAtPointMessage> {
public:
    LookAtPointMessageResolver(IActor& actor, ICoroutineHost& host, float snapAngle)
        : actor(&actor), coroutineHost(host), snapAngle(snapAngle) {}

    WaitablePtr<LookAtPointReplyData> Resolve(const LookAtPointMessage& message) override;

private:
    Handle<IActor> actor;
    ICoroutineHost& coroutineHost;
    float snapAngle;
};

class MoveToPointMessageResolverConfig final : public MessageResolverConfig<MoveToPointMessage> {
public:
    float teleportDistance = 0.05f; ///< This near, the motor is put on the spot.

    static void Describe(TypeBuilder<MoveToPointMessageResolverConfig>& type);

    std::shared_ptr<IMessageResolver<MoveToPointMessage>> CreateResolver(IActor& actor,
                                                                         ICoroutineHost& host) const override;
};

class LookAtPointMessageResolverConfig final : public MessageResolverConfig<LookAtPointMessage> {
public:
    float snapAngle = 2.0f; ///< With fewer degrees left, the motor is given its final facing.

    static void Describe(TypeBuilder<LookAtPointMessageResolverConfig>& type);

    std::shared_ptr<IMessageResolver<LookAtPointMessage>> CreateResolver(IActor& actor,
                                                                         ICoroutineHost& host) const override;
};

} // namespace Marovane::Actors
