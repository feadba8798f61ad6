#pragma once

#include "game/painting/brushes/BrushConfig.h"
#include "game/painting/brushes/IBrush.h"
#include "game/painting/stamping/ICanvasStamper.h"

#include <set>

namespace Marovane::Painting {

/// The end of every painting pipeline: has each run of stamps drawn by the brush that it names.
///
/// The output maps are kept up to date after every batch, unless output is deferred: then a stamp brush
/// writes only its stroke and base maps, and the output is brought up to date when another brush takes over
/// and by `ShowDeferredOutput`. Each texel of the output is the stroke over the base either way, so the
/// picture is the same; a repaint that nobody watches is spared a pass and a wait in every batch.
class MultiBrush {
public:
    /// Throws std::invalid_argument when two brushes have one id.
    explicit MultiBrush(BrushList configs);

    /// Takes up to `maxStamps` from the stamper, and answers how many. The caller executes `commands`.
    /// Stamps of a brush that it does not have are skipped.
    int Draw(const ICanvas& canvas, ICanvasStamper& stamper, CommandBuffer& commands, int maxStamps);

    void SetOutputDeferred(bool isDeferred) { isOutputDeferred = isDeferred; }

    /// Records what brings the output maps up to date; answers false when they already are.
    bool ShowDeferredOutput(const ICanvas& canvas, CommandBuffer& commands);

private:
    void DrawRun(const ICanvas& canvas, CommandBuffer& commands);

    std::map<BrushId, std::unique_ptr<IBrush>> brushes;

    /// The stamps of one brush, after the stamp that came before them.
    std::vector<CanvasStamp> run;

    /// The brushes whose Draw can leave the output maps alone; others read or write them directly.
    std::set<BrushId> deferrable;
    bool isOutputDeferred = false;
    IBrush* behindOutput = nullptr; ///< Whose stroke the output maps do not yet show.
};

} // namespace Marovane::Painting
