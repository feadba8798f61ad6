#pragma once

#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/items/PaintingData.h"

namespace Engine {
class TextAsset;
}

namespace Marovane::Painting {
class PaintMaterialConfig;
}

namespace Marovane::Items {

/// Recorded strokes, as an asset.
class PaintStream final : public Asset {
public:
    std::uint32_t version = PaintStreamVersion::CurrentPaintStreamVersion;
    Ref<TextAsset> stream;

    static void Describe(TypeBuilder<PaintStream>& type);

    PaintStreamBytes Bytes() const;
};

struct PaintingAnalysisStats {
    float timeSpent = 0.0f; ///< In seconds.

    static void Describe(TypeBuilder<PaintingAnalysisStats>& type);
};

/// How the paintings of one entry begin.
class PaintingItemConfig : public Asset {
public:
    Ref<Painting::PaintMaterialConfig> paintMaterialConfig;
    Stringable displayName;
    bool lockRotIndex = false;

    static void Describe(TypeBuilder<PaintingItemConfig>& type);

    virtual void FillWithDefaultData(const ItemEntryBase& entry, PaintingData& data) const = 0;

protected:
    /// Replaces the painting's material with the paint cache's or, failing that, with one of its own.
    void GivePaintableMaterial(PaintingData& data) const;
};

/// A picture that exists from the start.
class PaintablePaintingItemConfig final : public PaintingItemConfig {
public:
    Ref<PaintStream> defaultPaintStream; ///< Taken as it is, so it must be of the current version.
    PaintingAnalysisStats analysisStats;
    bool omniDirectional = false;
    bool isNameFixed = false;
    bool hideInHistoryView = false;

    static void Describe(TypeBuilder<PaintablePaintingItemConfig>& type);

    void FillWithDefaultData(const ItemEntryBase& entry, PaintingData& data) const override;
};

/// A blank canvas. The entry's own item is the one that is bought and carried; paintings are made from it.
class TemplatePaintingItemConfig final : public PaintingItemConfig {
public:
    Ref<PaintStream> previewPaintStream; ///< With one, the entry's own item gets a paintable material.
    bool isQuestImportant = false;
    bool isOmniDirectional = false;

    static void Describe(TypeBuilder<TemplatePaintingItemConfig>& type);

    void FillWithDefaultData(const ItemEntryBase& entry, PaintingData& data) const override;

private:
    void FillTemplate(PaintingData& data) const;
    void FillPainting(PaintingData& data) const;
};

} // namespace Marovane::Items
