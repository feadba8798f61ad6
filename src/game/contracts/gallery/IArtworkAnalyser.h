#pragma once

#include "game/contracts/items/ItemId.h"
#include "game/contracts/painting/PaintIds.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// A family of colours that a visitor may care about.
struct PaletteBucketId : Identifier<PaletteBucketId> {
    using Identifier::Identifier;
};

/// A family of brushes that a visitor may care about.
struct BrushBucketId : Identifier<BrushBucketId> {
    using Identifier::Identifier;
};

/// The measures of a finished painting.
class IArtAnalysis {
public:
    virtual ~IArtAnalysis() = default;

    virtual ItemId GetItemId() const = 0;
    virtual float GetColorComplexity() const = 0;
    virtual float GetTimeSpent() const = 0;
    virtual float GetRoughness() const = 0;
    virtual float GetPaletteAdherence(PaletteBucketId bucket) const = 0;
    virtual float GetPaletteEvenness(PaletteBucketId bucket) const = 0;
    virtual float GetBrushContribution(BrushId brush) const = 0;
    virtual float GetBrushContribution(BrushBucketId bucket) const = 0;

    /// False where the record holds no stroke of any brush, so that nothing can be said of the brushes.
    virtual bool HasStrokes() const = 0;
};

class IArtworkAnalyser {
public:
    virtual ~IArtworkAnalyser() = default;

    /// Starts, or starts again, measuring the painting. That takes some frames.
    virtual void GenerateAnalysis(ItemId id) = 0;

    /// Null until the analysis is ready. Do not keep it beyond the frame.
    virtual const IArtAnalysis* TryObtainAnalysis(ItemId id) = 0;
};

class DefaultArtworkAnalyser : public IArtworkAnalyser {
public:
    void GenerateAnalysis(ItemId) override {}
    const IArtAnalysis* TryObtainAnalysis(ItemId) override { return nullptr; }
};

using ArtworkAnalyserAlias = ForwardingAlias<IArtworkAnalyser, DefaultArtworkAnalyser>;

} // namespace Marovane
