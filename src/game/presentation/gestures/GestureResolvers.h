#pragma once

#include "game/contracts/emotion/EmotionEntry.h"
#include "game/contracts/messages/GalleryMessages.h"
#include "game/contracts/messages/GestureMessages.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"

// Components on an actor that each answer one message with a gesture or a feeling.

namespace Marovane::Presentation {

/// With a duration of 0 it waves until the sender cancels. A wave during a wave is answered at once.
class WaveMessageResolver final : public MessageResolvingBehaviour<WaveAtMessage> {
public:
    WaitablePtr<Reply> Resolve(const WaveAtMessage& message) override;

private:
    void OnDisable() override;
    Routine Wave(float duration, MessageReplyPtr<Reply> reply);

    RoutineHandle wave;
};

/// With a duration of 0 the reply stays open until the sender cancels.
class SulkMessageResolver final : public MessageResolvingBehaviour<SulkMessage> {
public:
    WaitablePtr<Reply> Resolve(const SulkMessage& message) override;
};

class ChatterResolver final : public MessageResolvingBehaviour<ChatterMessage> {
public:
    Ref<EmotionEntry> tmpEmotion;
    Ref<EmotionSourceEntry> tmpSource;

    static void Describe(TypeBuilder<ChatterResolver>& type);

    WaitablePtr<Reply> Resolve(const ChatterMessage& message) override;
};

/// Shows an emotion for about the duration, so that a crowd does not react as one.
class TriggerEmotionResolver final : public MessageResolvingBehaviour<TriggerEmotionMessage> {
public:
    WaitablePtr<Reply> Resolve(const TriggerEmotionMessage& message) override;
};

/// Ponders until the sender cancels.
class EvaluateMessageResolver final : public MessageResolvingBehaviour<EvaluateMessage> {
public:
    WaitablePtr<Reply> Resolve(const EvaluateMessage& message) override;

private:
    void StopEvaluating();
};

/// Does nothing: it is the open reply that holds the actor's brain.
class HaltResolvingBehaviour final : public MessageResolvingBehaviour<HaltMessage> {
public:
    WaitablePtr<Reply> Resolve(const HaltMessage& message) override;
};

} // namespace Marovane::Presentation
