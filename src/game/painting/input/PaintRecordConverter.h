#pragma once

#include "game/painting/input/PaintInput.h"
#include "game/painting/stream/PaintInputRecord.h"

namespace Marovane::Painting {

/// Turns records back into inputs. Live painting and replays both draw from this, and so draw the same.
struct PaintRecordConverter {
    PaintInput paintInput;

    /// Applies one record. True when it was a stroke, which completes an input.
    bool Parse(const PaintInputRecord& record);
};

} // namespace Marovane::Painting
