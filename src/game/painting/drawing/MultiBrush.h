#pragma once

#include "game/painting/brushes/BrushConfig.h"
#include "game/painting/brushes/IBrush.h"
#include "game/painting/stamping/ICanvasStamper.h"

namespace Marovane::Painting {

/// The end of every painting pipeline: has each run of stamps drawn by the brush that it names.
/// The output maps are always kept up to date, since a replay needs them as much as live painting does.
class MultiBrush {
public:
    /// Throws std::invalid_argument when two brushes have one id.
    explicit MultiBrush(BrushList configs);

    /// Takes up to `maxStamps` from the stamper, and answers how many. The caller executes `commands`.
    /// Stamps of a brush that it does not have are skipped.
    int Draw(const ICanvas& canvas, ICanvasStamper& stamper, CommandBuffer& commands, int maxStamps);

private:
    void DrawRun(const ICanvas& canvas, CommandBuffer& commands);

    std::map<BrushId, std::unique_ptr<IBrush>> brushes;

    /// The stamps of one brush, after the stamp that came before them.
    std::vector<CanvasStamp> run;
};

} // namespace Marovane::Painting
