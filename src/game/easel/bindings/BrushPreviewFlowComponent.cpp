#include "game/easel/bindings/BrushPreviewFlowComponent.h"

#include "engine/graphics/Graphics.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/easel/states/CanvasStates.h"
#include "game/painting/input/PlaybackPaintInputQueue.h"
#include "game/painting/input/PreviewInputQueues.h"
#include "game/painting/stamping/BufferedCanvasStamper.h"

namespace Marovane::Easel {

using namespace Painting;

namespace {

class PreviewStamper final : public ICanvasStamper {
public:
    PreviewStamper(PaintStreamBytes stream, float timeScale, BrushId brush, BrushList brushes)
        : reader(std::move(stream)),
          paced(timeScale, recorded),
          inputs(paced, brush),
          stamper(brushes, inputs) {}

    bool MoveNext(const ICanvas& canvas) override { return stamper.MoveNext(canvas); }
    const CanvasStamp& Current() const override { return stamper.Current(); }
    const CanvasStamp& Previous() const override { return stamper.Previous(); }

private:
    MemoryStreamInputStreamReader reader;
    PlaybackPaintInputQueue recorded{reader};
    TimeLimitedInputQueue paced;
    FixedBrushIdInputQueue inputs;
    BufferedCanvasStamper stamper;
};

} // namespace

void PreviewStamperConfig::Describe(TypeBuilder<PreviewStamperConfig>& type) {
    type.Field("timeScale", &PreviewStamperConfig::timeScale);
    type.Field("brushConfigCollection", &PreviewStamperConfig::brushConfigCollection).Required();
}

std::unique_ptr<ICanvasStamper> PreviewStamperConfig::Create(const BrushConfig& brush,
                                                             const Items::PaintStream& paintStream) const {
    return std::make_unique<PreviewStamper>(paintStream.Bytes(), timeScale, brush.Id(),
                                            brushConfigCollection->Brushes());
}

void BrushPreviewStreams::PreviewStream::Describe(TypeBuilder<PreviewStream>& type) {
    type.Field("paintStream", &PreviewStream::paintStream).Required();
    type.Field("brushes", &PreviewStream::brushes);
}

void BrushPreviewStreams::Describe(TypeBuilder<BrushPreviewStreams>& type) {
    type.Field("fallback", &BrushPreviewStreams::fallback).Required();
    type.Field("previewStreams", &BrushPreviewStreams::previewStreams);
}

const Items::PaintStream& BrushPreviewStreams::GetStream(BrushId brushId) const {
    for (const PreviewStream& entry : previewStreams) {
        if (std::ranges::any_of(entry.brushes,
                                [&](const auto& brush) { return brush && brush->Id() == brushId; }))
            return *entry.paintStream;
    }

    return *fallback;
}

void BrushPreviewFlowComponent::Describe(TypeBuilder<BrushPreviewFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("brushPreviewId", &BrushPreviewFlowComponent::brushPreviewId);
    type.Field("brushMappings", &BrushPreviewFlowComponent::brushMappings).Required();
    type.Field("stamperConfig", &BrushPreviewFlowComponent::stamperConfig).Required();
    type.Field("previewStreams", &BrushPreviewFlowComponent::previewStreams).Required();
    type.Field("maxStamps", &BrushPreviewFlowComponent::maxStamps);
}

void BrushPreviewFlowComponent::OnChanged() {
    WipeCanvas(Canvas());
    activeStamper = nullptr;

    if (const Ref<BrushConfig> brush = brushMappings->FindConfig(GetData<ItemId>(brushPreviewId))) {
        multiBrush.emplace(BrushList(&brush, 1));
        activeStamper = stamperConfig->Create(*brush, previewStreams->GetStream(brush->Id()));
    }
}

void BrushPreviewFlowComponent::OnFlowUpdate() {
    if (!activeStamper || multiBrush->Draw(Canvas(), *activeStamper, commandBuffer, maxStamps) == 0)
        return;

    Graphics::Execute(commandBuffer);
    commandBuffer.Clear();
}

const ICanvas& BrushPreviewFlowComponent::Canvas() const {
    const auto* canvas = Owner().GetComponentInChildren<ICanvas>(Inactive::Include);
    if (!canvas)
        throw std::logic_error("A brush preview needs a canvas on or below its object.");

    return *canvas;
}

} // namespace Marovane::Easel
