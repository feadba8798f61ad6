#pragma once

#include "engine/base/Event.h"
#include "game/contracts/actors/ActorId.h"
#include "game/contracts/emotion/ActorEmotion.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// The stack of requested emotions of each actor. Push and pop in pairs, with the same arguments.
class IActorEmotionalStates {
public:
    virtual ~IActorEmotionalStates() = default;

    /// Raised once a frame at most for each actor. Unlike the events of other services, a subscription
    /// stays with the provider that was current when it was made.
    Event<ActorId, ActorEmotion> onEmotionalStateChanged;

    virtual void PushEmotion(ActorId actorId, EmotionId emotionId, EmotionSource source) = 0;
    virtual void PopEmotion(ActorId actorId, EmotionId emotionId, EmotionSource source) = 0;

    /// What was last announced: a push shows from the next frame on.
    virtual ActorEmotion GetActorEmotion(ActorId actorId) = 0;
};

class DefaultActorEmotionalStates : public IActorEmotionalStates {
public:
    void PushEmotion(ActorId, EmotionId, EmotionSource) override {}
    void PopEmotion(ActorId, EmotionId, EmotionSource) override {}
    ActorEmotion GetActorEmotion(ActorId) override { return {}; }
};

using ActorEmotionalStatesAlias = ForwardingAlias<IActorEmotionalStates, DefaultActorEmotionalStates>;

} // namespace Marovane
