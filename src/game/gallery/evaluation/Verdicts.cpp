/*
 * Turns a taste's score into a yes or no, the lines to say and a price modifier, with actors able
 * to lower their threshold and swap in special lines.
 */
#include "game/gallery/evaluation/Verdicts.h"

namespace Marovane::Galleries {

void JudgingArtPreferences::Describe(TypeBuilder<JudgingArtPreferences>& type) {
    type.Base<ArtPreferences>();
    type.Field("minScore", &JudgingArtPreferences::minScore);
    type.Field("scorePayoutBonusCurve", &JudgingArtPreferences::scorePayoutBonusCurve);
    type.Field("illBuyIGuessLine", &JudgingArtPreferences::illBuyIGuessLine);
}

// The modifier is read from how far the score lies between the needed score and 1. Needing 0.5 and
// scoring 0.75 gives a margin of 0.5, which the default curve turns into 1.5.
EvaluationResult JudgingArtPreferences::Judge(const IArtAnalysis& analysis, float neededScore) const {
    CriteriaMatchResult match;
    FeedbackCandidates candidates;
    Evaluate(analysis, match, candidates);

    const bool willBuy = match.Score() >= neededScore;
    if (willBuy && candidates.positiveFeedback.empty())
        candidates.Praise(illBuyIGuessLine);

    return {
        .feedback = willBuy ? candidates.positiveFeedback : candidates.negativeFeedback,
        .willBuy = willBuy,
        .priceModifier = scorePayoutBonusCurve.Evaluate(InverseLerp(neededScore, 1.0f, match.Score())),
        .score = match.Score(),
    };
}

void ActorArtPreferences::Describe(TypeBuilder<ActorArtPreferences>& type) {
    type.Base<JudgingArtPreferences>();
    type.Field("actor", &ActorArtPreferences::actor);
    type.Field("perfectMinScore", &ActorArtPreferences::perfectMinScore);
    type.Field("perfectionLine", &ActorArtPreferences::perfectionLine);
    type.Field("standardsDropFactor", &ActorArtPreferences::standardsDropFactor);
    type.Field("pityLine", &ActorArtPreferences::pityLine);
}

EvaluationResult ActorArtPreferences::Evaluate(const IArtAnalysis& analysis, float standardsFactor) const {
    EvaluationResult result =
        Judge(analysis, minScore * ((standardsFactor - 1.0f) * standardsDropFactor + 1.0f));
    if (!result.willBuy)
        return result;

    // Pity outranks perfection: once standards have dropped, even a perfect score gets the pity
    // line if there is one. Either line replaces all the praise gathered.
    if ((standardsFactor < 1.0f || result.feedback.empty()) && pityLine)
        result.feedback = {pityLine->Id()};
    else if (result.score >= perfectMinScore && perfectionLine)
        result.feedback = {perfectionLine->Id()};
    return result;
}

void QuestArtPreferences::Describe(TypeBuilder<QuestArtPreferences>& type) {
    type.Base<JudgingArtPreferences>();
    type.Field("quest", &QuestArtPreferences::quest);
}

} // namespace Marovane::Galleries
