#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/contracts/conversation/FeedbackId.h"
#include "game/contracts/items/ItemId.h"
#include "game/contracts/quests/QuestId.h"
#include "game/core/injection/Alias.h"

#include <vector>

namespace Marovane {

/// A visitor's verdict on a painting. All zero when the evaluation failed.
struct ArtEvaluationResult {
    bool isSuccessfulEvaluation = false;
    bool matchesPreferences = false; ///< The visitor would buy it.
    float bonusFactor = 0.0f;
    float basePrice = 0.0f;
    std::vector<FeedbackId> feedbackCandidates;

    float BidPrice() const { return basePrice * bonusFactor; }
};

/// Whether a painting is what a commission asked for.
struct QuestArtEvaluationResult {
    bool isSuccessfulEvaluation = false;
    bool matchesPreferences = false;
    std::vector<FeedbackId> feedbackCandidates;
};

class IArtEvaluator {
public:
    virtual ~IArtEvaluator() = default;

    virtual bool IsActorInterestedInEvaluating(ActorId id, ItemId itemId) = 0;
    virtual ArtEvaluationResult Evaluate(ActorId id, ItemId itemId) = 0;
    virtual QuestArtEvaluationResult Evaluate(QuestId id, ItemId itemId) = 0;
};

class DefaultArtEvaluator : public IArtEvaluator {
public:
    bool IsActorInterestedInEvaluating(ActorId, ItemId) override { return false; }
    ArtEvaluationResult Evaluate(ActorId, ItemId) override { return {}; }
    QuestArtEvaluationResult Evaluate(QuestId, ItemId) override { return {}; }
};

using ArtEvaluatorAlias = ForwardingAlias<IArtEvaluator, DefaultArtEvaluator>;

} // namespace Marovane
