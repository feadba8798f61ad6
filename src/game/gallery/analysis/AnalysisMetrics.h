#pragma once

#include "engine/base/Color.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"

#include <map>

namespace Marovane::Galleries {

/// A measure for each key, and one that stands for all that were never measured.
template<class Key>
class KeyOutput {
public:
    explicit KeyOutput(float defaultValue) : defaultValue(defaultValue) {}

    void Set(Key key, float value) { values[key] = value; }

    float Get(Key key) const {
        const auto found = values.find(key);
        return found != values.end() ? found->second : defaultValue;
    }

    bool operator==(const KeyOutput&) const = default;

private:
    float defaultValue;
    std::map<Key, float> values;
};

/// The numbers that tastes are made of. All but the time run from 0 to 1.
struct AnalysisMetrics {
    Color averageColor = Color::clear;
    float colorComplexity = 0.0f;
    float roughness = 0.0f;
    float timeSpent = 0.0f; ///< In seconds.
    KeyOutput<PaletteBucketId> paletteAdherence{0.0f};
    KeyOutput<PaletteBucketId> paletteEvenness{1.0f};
    KeyOutput<BrushId> brushContribution{0.0f};
    KeyOutput<BrushBucketId> brushBucketContribution{0.0f};
    bool hasStrokes = false;

    bool operator==(const AnalysisMetrics&) const = default;
};

/// The measures of one painting, as the evaluator reads them.
class ArtAnalysis final : public IArtAnalysis {
public:
    ItemId itemId;
    AnalysisMetrics metrics;

    ItemId GetItemId() const override { return itemId; }
    float GetColorComplexity() const override { return metrics.colorComplexity; }
    float GetTimeSpent() const override { return metrics.timeSpent; }
    float GetRoughness() const override { return metrics.roughness; }
    float GetPaletteAdherence(PaletteBucketId bucket) const override {
        return metrics.paletteAdherence.Get(bucket);
    }
    float GetPaletteEvenness(PaletteBucketId bucket) const override {
        return metrics.paletteEvenness.Get(bucket);
    }
    float GetBrushContribution(BrushId brush) const override { return metrics.brushContribution.Get(brush); }
    float GetBrushContribution(BrushBucketId bucket) const override {
        return metrics.brushBucketContribution.Get(bucket);
    }
    bool HasStrokes() const override { return metrics.hasStrokes; }
};

} // namespace Marovane::Galleries
