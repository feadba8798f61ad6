#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/conversation/FeedbackId.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"

namespace Marovane::Galleries {

/// The weighted mean of the scores so far, or a fixed score once a gate has failed.
class CriteriaMatchResult {
public:
    /// 1 while nothing has been weighed.
    float Score() const { return sumWeight > 0.0f ? sumScore / sumWeight : 1.0f; }
    bool IsFixed() const { return isFixed; }

    void SubmitScore(float score, float weight);
    void SetFixedScore(float score);

    /// Takes another result as one score; a fixed one replaces this.
    void AppendScore(const CriteriaMatchResult& other, float weight);

private:
    float sumScore = 0.0f;
    float sumWeight = 0.0f;
    bool isFixed = false;
};

/// What could be said of a painting: the praise by one who buys, the blame by one who does not.
struct FeedbackCandidates {
    std::vector<FeedbackId> positiveFeedback;
    std::vector<FeedbackId> negativeFeedback;
    bool isLocked = false;

    // Each does nothing without a line.
    void Praise(const Ref<FeedbackIdDefinition>& line);
    void Blame(const Ref<FeedbackIdDefinition>& line);
};

/// One thing that somebody looks for in a painting.
class ArtPreference : public Asset {
public:
    virtual void Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                          FeedbackCandidates& candidates) const = 0;
};

/// A taste: preferences that are asked in order, until one fixes the result.
class ArtPreferences : public Asset {
public:
    std::vector<Ref<ArtPreference>> _preferences;

    static void Describe(TypeBuilder<ArtPreferences>& type);

    void Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                  FeedbackCandidates& candidates) const;
};

} // namespace Marovane::Galleries
