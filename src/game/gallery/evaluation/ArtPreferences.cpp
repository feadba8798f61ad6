/*
 * Runs a list of preferences over one analysis, folding their scores into a running weighted mean
 * and gathering the lines that could be said about the painting.
 */
#include "game/gallery/evaluation/ArtPreferences.h"

#include "engine/base/Log.h"

namespace Marovane::Galleries {

void CriteriaMatchResult::SubmitScore(float score, float weight) {
    if (isFixed)
        return;

    // Scores of 1 at weight 1 and 0.5 at weight 3 leave sums of 2.5 and 4, so Score() gives 0.625.
    sumScore += score * weight;
    sumWeight += weight;
}

void CriteriaMatchResult::SetFixedScore(float score) {
    sumScore = score;
    sumWeight = 1.0f;
    isFixed = true;
}

// The weight plays no part when the other is fixed. A result that weighed nothing comes in as a
// score of 1.
void CriteriaMatchResult::AppendScore(const CriteriaMatchResult& other, float weight) {
    if (other.isFixed)
        *this = other;
    else
        SubmitScore(other.Score(), weight);
}

void FeedbackCandidates::Praise(const Ref<FeedbackIdDefinition>& line) {
    if (line)
        positiveFeedback.push_back(line->Id());
}

void FeedbackCandidates::Blame(const Ref<FeedbackIdDefinition>& line) {
    if (line)
        negativeFeedback.push_back(line->Id());
}

void ArtPreferences::Describe(TypeBuilder<ArtPreferences>& type) {
    type.Field("_preferences", &ArtPreferences::_preferences);
}

void ArtPreferences::Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                              FeedbackCandidates& candidates) const {
    for (std::size_t i = 0; i < _preferences.size(); ++i) {
        if (!_preferences[i]) {
            Log::Error("Pref null [{}] ({})", i, Name());
            continue;
        }

        _preferences[i]->Evaluate(analysis, result, candidates);
        // Stopping here also keeps later preferences from adding lines after a failed gate.
        if (result.IsFixed())
            return;
    }
}

} // namespace Marovane::Galleries
