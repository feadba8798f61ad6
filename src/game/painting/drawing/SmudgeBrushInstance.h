#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "game/painting/drawing/BrushInstance.h"
#include "game/painting/drawing/PaintMaps.h"
#include "game/painting/stamping/ICanvasStamper.h"

namespace Marovane::Painting {

/// Drags the paint that is already there from under each stamp to under the next.
/// It cannot draw batches, and so cannot be used at the easel.
class SmudgeBrushInstance final : public BrushInstance {
public:
    explicit SmudgeBrushInstance(const BrushConfig& config);

    /// Throws std::logic_error.
    void Draw(const ICanvas& canvas, std::span<const CanvasStamp> stamps, CommandBuffer& commands,
              bool showIntermediateResults) override;

    /// Smudges at once along up to Settings::PaintingMaxStamps stamps, whatever `maxStamps` says, and
    /// answers 0. Fewer than two pairs of stamps change nothing.
    int Draw(const ICanvas& canvas, ICanvasStamper& stamper, int maxStamps);

private:
    void Drag(const CanvasStamp& from, const CanvasStamp& to, const PaintMaps& output, const Ref<Mesh>& mesh);

    CommandBuffer commands;
};

} // namespace Marovane::Painting
