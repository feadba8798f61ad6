/*
 * Implements the single preferences that a taste is built from. The measuring kinds only supply a
 * number; the shared base turns it into a score and into praise or blame. The gate looks the
 * painting up in the item database and fixes the score at 0 when it does not qualify. The linking
 * kind runs a whole other list and folds its outcome into the caller's as one score.
 */
#include "game/gallery/evaluation/PreferenceKinds.h"

#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/core/injection/Inject.h"
#include "game/gallery/analysis/BrushContribution.h"
#include "game/gallery/analysis/PaletteAdherence.h"
#include "game/painting/brushes/BrushConfig.h"

namespace Marovane::Galleries {

void ValueCompareArtPreference::Describe(TypeBuilder<ValueCompareArtPreference>& type) {
    using Self = ValueCompareArtPreference;
    type.Field("mode", &Self::mode);
    type.Field("minRequiredValue", &Self::minRequiredValue);
    type.Field("requiredValue", &Self::requiredValue);
    type.Field("weight", &Self::weight);
    type.Field("positiveFeedback", &Self::positiveFeedback);
    type.Field("negativeFeedback", &Self::negativeFeedback);
}

void ValueCompareArtPreference::Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                                         FeedbackCandidates& candidates) const {
    const Comparison comparison = Compare(GetValueToCompare(analysis));
    result.SubmitScore(comparison.score, weight);

    if ((candidates.isLocked && mode == Mode::Min) || !HasSomethingToJudge(analysis))
        return;

    // Both flags can be set for a value that is passable but not ideal. Both lines are then
    // gathered, and Judge later picks the list that fits the decision.
    if (comparison.isPraised)
        candidates.Praise(positiveFeedback);
    if (comparison.isBlamed)
        candidates.Blame(negativeFeedback);
}

ValueCompareArtPreference::Comparison ValueCompareArtPreference::Compare(float value) const {
    constexpr Comparison met{1.0f, true, false};

    // With requiredValue 0.8, a value of 0.4 scores 0.5 and is only blamed.
    if (mode == Mode::Min)
        return value >= requiredValue ? met
                                      : Comparison{InverseLerp(0.0f, requiredValue, value), false, true};

    // With requiredValue 0.6, a value of 0.8 lies halfway to 1 and scores 0.5.
    if (mode == Mode::Max)
        return value <= requiredValue
                   ? met
                   : Comparison{1.0f - InverseLerp(requiredValue, 1.0f, value), true, true};

    // With limits of 0.2 and 0.6, a value of 0.3 is a quarter of the way along and scores 0.75;
    // above 0.6 the score is 0. The test against minRequiredValue comes first, so if the two
    // limits are equal there is no slope, only a cut from 1 to 0.
    if (value <= minRequiredValue)
        return met;
    if (value <= requiredValue)
        return {1.0f - InverseLerp(minRequiredValue, requiredValue, value), true, true};
    return {0.0f, false, true};
}

void PalettePreference::Describe(TypeBuilder<PalettePreference>& type) {
    type.Base<ValueCompareArtPreference>();
    type.Field("palette", &PalettePreference::palette);
}

float PaletteAdherencePreference::GetValueToCompare(const IArtAnalysis& analysis) const {
    // The fallback of 0 falls short of any positive requiredValue under Min, but meets a limit of
    // 0 or more under Max and NoMoreThan.
    return palette ? analysis.GetPaletteAdherence(palette->Id()) : 0.0f;
}

float PaletteEvennessPreference::GetValueToCompare(const IArtAnalysis& analysis) const {
    return palette ? analysis.GetPaletteEvenness(palette->Id()) : 0.0f;
}

void BrushPreference::Describe(TypeBuilder<BrushPreference>& type) {
    type.Base<ValueCompareArtPreference>();
    type.Field("brush", &BrushPreference::brush);
}

float BrushPreference::GetValueToCompare(const IArtAnalysis& analysis) const {
    return brush ? analysis.GetBrushContribution(brush->Id()) : 0.0f;
}

void BrushBucketPreference::Describe(TypeBuilder<BrushBucketPreference>& type) {
    type.Base<ValueCompareArtPreference>();
    type.Field("bucket", &BrushBucketPreference::bucket);
}

float BrushBucketPreference::GetValueToCompare(const IArtAnalysis& analysis) const {
    return bucket ? analysis.GetBrushContribution(bucket->Id()) : 0.0f;
}

void TimeSpentPreference::Describe(TypeBuilder<TimeSpentPreference>& type) {
    type.Base<ValueCompareArtPreference>();
    type.Field("timeToScoreCurve", &TimeSpentPreference::timeToScoreCurve);
}

float TimeSpentPreference::GetValueToCompare(const IArtAnalysis& analysis) const {
    // The comparison sees the curve's output, not seconds, so requiredValue has to be given on
    // that scale. The default curve reaches 1 at 30 seconds.
    return timeToScoreCurve.Evaluate(analysis.GetTimeSpent());
}

void IsPaintingPreference::Describe(TypeBuilder<IsPaintingPreference>& type) {
    type.Field("whitelist", &IsPaintingPreference::whitelist);
    type.Field("allowDerived", &IsPaintingPreference::allowDerived);
    type.Field("allowTemplates", &IsPaintingPreference::allowTemplates);
    type.Field("invert", &IsPaintingPreference::invert);
    type.Field("notQualifiedFeedback", &IsPaintingPreference::notQualifiedFeedback);
}

void IsPaintingPreference::Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                                    FeedbackCandidates& candidates) const {
    // Without invert, being listed passes; with it, being listed fails. An empty whitelist
    // therefore fails every painting, or with invert passes every one.
    if (IsListed(analysis.GetItemId()) != invert)
        return;

    result.SetFixedScore(0.0f);
    if (notQualifiedFeedback) {
        candidates.isLocked = true;
        // Assigning rather than appending drops the blame gathered so far, leaving the gate's line
        // as the only one. Without such a line the earlier blame stays.
        candidates.negativeFeedback = {notQualifiedFeedback->Id()};
    }
}

bool IsPaintingPreference::IsListed(ItemId item) const {
    const std::optional<PaintingData> painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(item);

    return std::ranges::any_of(whitelist, [&](const Ref<ItemEntryBase>& entry) {
        if (!entry)
            return false;
        // Under the default flags the listed canvas itself is turned away while a painting made on
        // it passes. A false here only rules out this entry; the search goes on through the rest.
        if (entry->Reference() == item)
            return allowTemplates || !allowDerived;
        return allowDerived && painting && painting->Template() == entry->Reference();
    });
}

void ExternalArtPreference::Describe(TypeBuilder<ExternalArtPreference>& type) {
    type.Field("link", &ExternalArtPreference::link);
    type.Field("weight", &ExternalArtPreference::weight);
}

void ExternalArtPreference::Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                                     FeedbackCandidates& candidates) const {
    if (!link)
        return;

    // The linked list is averaged on its own, so its length does not add to its influence: inner
    // scores of 1 and 0 at equal weights enter as a single 0.5 at this weight. The candidates are
    // shared, so its lines join the caller's. A gate that fails inside it fixes the outer result
    // as well.
    CriteriaMatchResult included;
    link->Evaluate(analysis, included, candidates);
    result.AppendScore(included, weight);
}

} // namespace Marovane::Galleries
