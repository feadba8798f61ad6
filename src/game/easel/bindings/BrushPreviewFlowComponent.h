#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "framework/flow/FlowComponent.h"
#include "game/items/entries/PaintingItemConfig.h"
#include "game/items/tools/BrushMappingContainer.h"
#include "game/painting/brushes/BrushConfig.h"
#include "game/painting/drawing/MultiBrush.h"

namespace Marovane::Easel {

/// Turns a recorded stroke into the stamps of one brush.
class StamperConfig : public Asset {
public:
    virtual std::unique_ptr<Painting::ICanvasStamper> Create(const Painting::BrushConfig& brush,
                                                             const Items::PaintStream& paintStream) const = 0;
};

/// Replays the stroke at a multiple of the pace at which it was recorded.
class PreviewStamperConfig final : public StamperConfig {
public:
    float timeScale = 1.0f;
    Ref<Painting::BrushConfigCollection> brushConfigCollection;

    static void Describe(TypeBuilder<PreviewStamperConfig>& type);

    std::unique_ptr<Painting::ICanvasStamper> Create(const Painting::BrushConfig& brush,
                                                     const Items::PaintStream& paintStream) const override;
};

/// Which recorded stroke shows each brush off.
class BrushPreviewStreams final : public Asset {
public:
    struct PreviewStream {
        Ref<Items::PaintStream> paintStream;
        std::vector<Ref<Painting::BrushConfig>> brushes;

        static void Describe(TypeBuilder<PreviewStream>& type);
    };

    Ref<Items::PaintStream> fallback;
    std::vector<PreviewStream> previewStreams;

    static void Describe(TypeBuilder<BrushPreviewStreams>& type);

    const Items::PaintStream& GetStream(BrushId brushId) const;
};

/// Paints a sample stroke with a brush item, on the canvas on or below its object.
class BrushPreviewFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<BrushPreviewFlowComponent>& type);

private:
    void OnChanged() override;
    void OnFlowUpdate() override;
    const ICanvas& Canvas() const;

    SerializedFlowField brushPreviewId;
    Ref<Items::BrushMappingContainer> brushMappings;
    Ref<StamperConfig> stamperConfig;
    Ref<BrushPreviewStreams> previewStreams;
    int maxStamps = 128;

    std::optional<Painting::MultiBrush> multiBrush;
    std::unique_ptr<Painting::ICanvasStamper> activeStamper;
    CommandBuffer commandBuffer{"Brush preview"};
};

} // namespace Marovane::Easel
