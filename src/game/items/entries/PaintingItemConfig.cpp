/*
 * Gives a painting its first material, strokes, name and flags. A ready-made picture takes all of
 * these from its config, while a canvas config first decides whether the data belongs to the
 * canvas itself or to a painting made from it, and fills it accordingly. Both kinds get a
 * paintable material through GivePaintableMaterial, which prefers one registered with the paint
 * cache. The changes are applied by the caller, not here.
 */
#include "game/items/entries/PaintingItemConfig.h"

#include "engine/base/Log.h"
#include "engine/scene/assets/TextAsset.h"
#include "framework/services/localization/LocalizedString.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/painting/materials/PaintMaterialConfig.h"

namespace Marovane::Items {

void PaintStream::Describe(TypeBuilder<PaintStream>& type) {
    type.Field("version", &PaintStream::version);
    type.Field("stream", &PaintStream::stream).Required();
}

PaintStreamBytes PaintStream::Bytes() const {
    // The stream must be set, as it is read without a check. The bytes are copied out of the asset
    // and the version is not consulted.
    const std::span bytes = stream->RawBytes();
    return MakePaintStream({bytes.begin(), bytes.end()});
}

void PaintingAnalysisStats::Describe(TypeBuilder<PaintingAnalysisStats>& type) {
    type.Field("timeSpent", &PaintingAnalysisStats::timeSpent);
}

void PaintingItemConfig::Describe(TypeBuilder<PaintingItemConfig>& type) {
    type.Field("paintMaterialConfig", &PaintingItemConfig::paintMaterialConfig);
    type.Field("displayName", &PaintingItemConfig::displayName);
    type.Field("lockRotIndex", &PaintingItemConfig::lockRotIndex);
}

void PaintingItemConfig::GivePaintableMaterial(PaintingData& data) const {
    // Disposing comes before the config check, so a painting whose config has no material config
    // is still disposed and is given no new material.
    data.Dispose();
    if (!paintMaterialConfig) {
        Log::Warning("Missing Material Config at {}", Name());
        return;
    }

    const auto registered =
        Painting::PaintMaterialCache::RegisterMaterial(data.Reference(), paintMaterialConfig);
    // The cache may have no valid material to hand out; the painting then gets one created for it
    // alone.
    data.SetMaterial(registered.IsValid() ? registered.Data() : paintMaterialConfig->CreatePaintMaterial());
}

void PaintablePaintingItemConfig::Describe(TypeBuilder<PaintablePaintingItemConfig>& type) {
    type.Base<PaintingItemConfig>();
    type.Field("defaultPaintStream", &PaintablePaintingItemConfig::defaultPaintStream);
    type.Field("analysisStats", &PaintablePaintingItemConfig::analysisStats);
    type.Field("omniDirectional", &PaintablePaintingItemConfig::omniDirectional);
    type.Field("isNameFixed", &PaintablePaintingItemConfig::isNameFixed);
    type.Field("hideInHistoryView", &PaintablePaintingItemConfig::hideInHistoryView);
}

void PaintablePaintingItemConfig::FillWithDefaultData(const ItemEntryBase&, PaintingData& data) const {
    GivePaintableMaterial(data);
    data.timeSpent = analysisStats.timeSpent;
    // A picture without recorded strokes starts with an empty stream.
    data.inputStream = defaultPaintStream ? defaultPaintStream->Bytes() : MakePaintStream({});

    data.SetName(displayName);
    data.SetIsNameFixed(isNameFixed);
    data.OverwriteOmniDirectional(omniDirectional);
    data.SetHistoryHidden(hideInHistoryView);
    data.OverwriteLockedRotIndex(lockRotIndex);
}

void TemplatePaintingItemConfig::Describe(TypeBuilder<TemplatePaintingItemConfig>& type) {
    type.Base<PaintingItemConfig>();
    type.Field("previewPaintStream", &TemplatePaintingItemConfig::previewPaintStream);
    type.Field("isQuestImportant", &TemplatePaintingItemConfig::isQuestImportant);
    type.Field("isOmniDirectional", &TemplatePaintingItemConfig::isOmniDirectional);
}

void TemplatePaintingItemConfig::FillWithDefaultData(const ItemEntryBase& entry, PaintingData& data) const {
    // This must come first, since the branch below reads the flag back. If the entry's id is 40,
    // data for item 40 is the canvas, and data for item 1200 made from it is a painting.
    data.SetTemplateOnly(data.Reference() == entry.Reference());
    data.SetIsQuestImportant(isQuestImportant);
    data.OverwriteOmniDirectional(isOmniDirectional);

    if (data.IsTemplateOnly())
        FillTemplate(data);
    else
        FillPainting(data);
}

void TemplatePaintingItemConfig::FillTemplate(PaintingData& data) const {
    // The preview stream only selects the kind of material here; its strokes are not put into the
    // data.
    if (previewPaintStream) {
        GivePaintableMaterial(data);
    } else {
        data.Dispose();
        data.SetMaterial(paintMaterialConfig ? paintMaterialConfig->CreateUnpaintableMaterial() : nullptr);
    }

    // An empty display name leaves the name in the data as it was.
    if (!displayName.Value().empty())
        data.SetName(displayName);
}

// A new painting starts with no strokes and no name, so it does not take the canvas's display
// name. The rotation lock is written only here, not for the canvas.
void TemplatePaintingItemConfig::FillPainting(PaintingData& data) const {
    GivePaintableMaterial(data);
    data.inputStream = MakePaintStream({});
    data.SetName(EmptyString::Constant());
    data.OverwriteLockedRotIndex(lockRotIndex);
}

} // namespace Marovane::Items
