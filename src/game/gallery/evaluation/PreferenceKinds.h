#pragma once

#include "engine/base/Curve.h"
#include "game/gallery/evaluation/ArtPreferences.h"

namespace Marovane {
class ItemEntryBase;
}

namespace Marovane::Painting {
class BrushConfig;
}

namespace Marovane::Galleries {

class BrushBucket;
class PaletteBucket;

/// Scores one measure against a wanted value.
class ValueCompareArtPreference : public ArtPreference {
public:
    enum class Mode {
        Min,        ///< Rises to a full score at requiredValue.
        Max,        ///< Falls from requiredValue to nothing at 1, and always finds something to praise.
        NoMoreThan, ///< Falls from minRequiredValue to nothing at requiredValue.
    };

    Mode mode = Mode::Min;
    float minRequiredValue = 0.0f;
    float requiredValue = 0.0f;
    float weight = 1.0f;
    Ref<FeedbackIdDefinition> positiveFeedback;
    Ref<FeedbackIdDefinition> negativeFeedback;

    static void Describe(TypeBuilder<ValueCompareArtPreference>& type);

    void Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                  FeedbackCandidates& candidates) const final;

    /// 0 for a preference that does not name its palette or brush.
    virtual float GetValueToCompare(const IArtAnalysis& analysis) const = 0;

protected:
    /// Where not, the preference still scores, but neither praises nor blames.
    virtual bool HasSomethingToJudge(const IArtAnalysis&) const { return true; }

private:
    struct Comparison {
        float score;
        bool isPraised;
        bool isBlamed;
    };

    Comparison Compare(float value) const;
};

class ColorComplexityPreference final : public ValueCompareArtPreference {
public:
    float GetValueToCompare(const IArtAnalysis& analysis) const override {
        return analysis.GetColorComplexity();
    }
};

class RoughnessPreference final : public ValueCompareArtPreference {
public:
    float GetValueToCompare(const IArtAnalysis& analysis) const override { return analysis.GetRoughness(); }
};

class PalettePreference : public ValueCompareArtPreference {
public:
    Ref<PaletteBucket> palette;

    static void Describe(TypeBuilder<PalettePreference>& type);
};

class PaletteAdherencePreference final : public PalettePreference {
public:
    float GetValueToCompare(const IArtAnalysis& analysis) const override;
};

class PaletteEvennessPreference final : public PalettePreference {
public:
    float GetValueToCompare(const IArtAnalysis& analysis) const override;
};

class BrushPreference final : public ValueCompareArtPreference {
public:
    Ref<Painting::BrushConfig> brush;

    static void Describe(TypeBuilder<BrushPreference>& type);

    float GetValueToCompare(const IArtAnalysis& analysis) const override;

protected:
    /// A canvas without a stroke has no edges, hard or soft.
    bool HasSomethingToJudge(const IArtAnalysis& analysis) const override { return analysis.HasStrokes(); }
};

class BrushBucketPreference final : public ValueCompareArtPreference {
public:
    Ref<BrushBucket> bucket;

    static void Describe(TypeBuilder<BrushBucketPreference>& type);

    float GetValueToCompare(const IArtAnalysis& analysis) const override;

protected:
    /// A canvas without a stroke has no edges, hard or soft.
    bool HasSomethingToJudge(const IArtAnalysis& analysis) const override { return analysis.HasStrokes(); }
};

class TimeSpentPreference final : public ValueCompareArtPreference {
public:
    Curve timeToScoreCurve = Curve::EaseInOut(0.0f, 0.0f, 30.0f, 1.0f); ///< Over seconds.

    static void Describe(TypeBuilder<TimeSpentPreference>& type);

    float GetValueToCompare(const IArtAnalysis& analysis) const override;
};

/// A gate: a painting that is not of the listed kinds scores 0, whatever else it has.
class IsPaintingPreference final : public ArtPreference {
public:
    std::vector<Ref<ItemEntryBase>> whitelist;
    bool allowDerived = true;    ///< Paintings made on a listed canvas pass.
    bool allowTemplates = false; ///< The listed item itself passes too. It always does without allowDerived.
    bool invert = false;
    Ref<FeedbackIdDefinition> notQualifiedFeedback;

    static void Describe(TypeBuilder<IsPaintingPreference>& type);

    void Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                  FeedbackCandidates& candidates) const override;

private:
    bool IsListed(ItemId item) const;
};

/// A whole list as one preference.
class ExternalArtPreference final : public ArtPreference {
public:
    Ref<ArtPreferences> link;
    float weight = 1.0f;

    static void Describe(TypeBuilder<ExternalArtPreference>& type);

    void Evaluate(const IArtAnalysis& analysis, CriteriaMatchResult& result,
                  FeedbackCandidates& candidates) const override;
};

} // namespace Marovane::Galleries
