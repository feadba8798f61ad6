#pragma once

#include "framework/core/text/Stringable.h"
#include "game/contracts/actors/ActorId.h"
#include "game/contracts/conversation/FeedbackId.h"
#include "game/contracts/emotion/ActorEmotion.h"
#include "game/contracts/quests/QuestId.h"
#include "game/core/injection/Alias.h"

#include <span>

namespace Marovane {

struct FeedbackData {
    EmotionId emotion; ///< Invalid when the line has none.
    Stringable content;
};

/// Turns the remarks that fit a painting into one line, in the words of an actor or of a quest.
class IActorFeedbackGenerator {
public:
    virtual ~IActorFeedbackGenerator() = default;

    virtual FeedbackData GetFeedback(ActorId actorId, std::span<const FeedbackId> feedbackCandidates) = 0;
    virtual FeedbackData GetFeedback(QuestId questId, std::span<const FeedbackId> feedbackCandidates) = 0;
};

class DefaultActorFeedbackGenerator : public IActorFeedbackGenerator {
public:
    FeedbackData GetFeedback(ActorId, std::span<const FeedbackId>) override { return Silence(); }
    FeedbackData GetFeedback(QuestId, std::span<const FeedbackId>) override { return Silence(); }

private:
    static FeedbackData Silence() { return {EmotionId::Invalid(), EmptyString::Constant()}; }
};

using ActorFeedbackGeneratorAlias = ForwardingAlias<IActorFeedbackGenerator, DefaultActorFeedbackGenerator>;

} // namespace Marovane
