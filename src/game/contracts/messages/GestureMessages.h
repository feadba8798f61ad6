#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/emotion/ActorEmotion.h"

namespace Marovane {

// Durations are in seconds of game time.

struct EvaluateReplyData {};

/// Act out judging a painting, until the sender cancels: the resolver never finishes it.
struct EvaluateMessage {
    using Reply = EvaluateReplyData;
};

struct SulkReplyData {};

struct SulkMessage {
    using Reply = SulkReplyData;

    float duration = 0.0f;
};

struct TriggerEmotionReplyData {};

struct TriggerEmotionMessage {
    using Reply = TriggerEmotionReplyData;

    EmotionId emotionId;
    EmotionSource emotionSource;
    float duration = 0.0f;
    float maxRandomDelay = 0.0f; ///< The longest wait before the emotion shows.
};

struct WaveAtReplyData {};

struct WaveAtMessage {
    using Reply = WaveAtReplyData;

    Handle<IActor> target; ///< May be none.
    float duration = 0.0f;
};

} // namespace Marovane
