#pragma once

#include "engine/base/Curve.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/gallery/evaluation/ArtPreferences.h"

namespace Marovane::Galleries {

struct EvaluationResult {
    std::vector<FeedbackId> feedback;
    bool willBuy = false;
    float priceModifier = 0.0f;
    float score = 0.0f;
};

/// A taste, and the score from which it says yes.
class JudgingArtPreferences : public ArtPreferences {
public:
    float minScore = 0.5f;

    /// Over the margin above the needed score, as a share of the most there could be.
    Curve scorePayoutBonusCurve = Curve::Linear(0.0f, 1.0f, 1.0f, 2.0f);

    Ref<FeedbackIdDefinition> illBuyIGuessLine; ///< For a yes that found nothing to praise.

    static void Describe(TypeBuilder<JudgingArtPreferences>& type);

protected:
    EvaluationResult Judge(const IArtAnalysis& analysis, float neededScore) const;
};

class ActorArtPreferences final : public JudgingArtPreferences {
public:
    Ref<ActorDefinition> actor;
    float perfectMinScore = 0.95f;
    Ref<FeedbackIdDefinition> perfectionLine;
    float standardsDropFactor = 1.0f;   ///< How far lowered standards lower minScore.
    Ref<FeedbackIdDefinition> pityLine; ///< For a yes after an earlier no.

    static void Describe(TypeBuilder<ActorArtPreferences>& type);

    ActorId Actor() const { return actor ? actor->Id() : ActorId::Invalid(); }

    /// `standardsFactor` is 1 until the actor has turned the painting down.
    EvaluationResult Evaluate(const IArtAnalysis& analysis, float standardsFactor) const;
};

class QuestArtPreferences final : public JudgingArtPreferences {
public:
    Ref<QuestIdDefinition> quest;

    static void Describe(TypeBuilder<QuestArtPreferences>& type);

    QuestId Quest() const { return quest ? quest->Id() : QuestId::Invalid(); }
    EvaluationResult Evaluate(const IArtAnalysis& analysis) const { return Judge(analysis, minScore); }
};

} // namespace Marovane::Galleries
