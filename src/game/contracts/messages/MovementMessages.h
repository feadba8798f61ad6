#pragma once

#include "game/contracts/actors/IActor.h"

namespace Marovane {

struct LookAtPointReplyData {
    Handle<IActor> responder;
    bool didReachDestination = false;
    float angleToTarget = 0.0f; ///< Degrees still to turn.
    Vec3 target{0.0f};
};

struct LookAtPointMessage {
    using Reply = LookAtPointReplyData;

    Vec3 point{0.0f};
    float minAngle = 0.0f; ///< The turn counts as reached below this many degrees.
};

/// A cancel only asks: the resolver stops the turn and then finishes the reply.
class LookAtPointReply final : public MessageReply<LookAtPointReplyData> {
public:
    LookAtPointReply() : MessageReply(MessageReplyCancelMode::Manual) {}
};

struct MoveToPointReplyData {
    Handle<IActor> responder;
    bool didReachDestination = false;
    float distanceToDestination = 0.0f;
    Vec3 destination{0.0f}; ///< Where the actor was finally headed.
};

struct MoveToPointMessage {
    using Reply = MoveToPointReplyData;

    Vec3 destination{0.0f};
    bool teleport = false;        ///< Move there at once instead of walking.
    float timeoutDuration = 0.0f; ///< In seconds; 0 waits without limit.
    float minDistance = 0.0f;     ///< The walk counts as arrived within this distance.
};

class MoveToPointReply final : public MessageReply<MoveToPointReplyData> {
public:
    MoveToPointReply() = default;
};

struct HaltReplyData {};

/// Stand still. It cannot be cancelled.
struct HaltMessage {
    using Reply = HaltReplyData;

    float duration = 0.0f;
};

struct TeleportToReplyData {
    Handle<IActor> responder;
};

/// Travel by boat. It cannot be cancelled.
struct BoatTeleportToMessage {
    using Reply = TeleportToReplyData;

    Vec3 targetPosition{0.0f};
    Quat targetRotation{0.0f, 0.0f, 0.0f, 0.0f};
};

/// Travel at once, with the player's own flourish. It cannot be cancelled.
struct MarovaneTeleportToMessage {
    using Reply = TeleportToReplyData;

    Vec3 targetPosition{0.0f};
    Quat targetRotation{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Marovane
