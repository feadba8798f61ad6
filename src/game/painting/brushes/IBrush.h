#pragma once

#include "game/contracts/painting/CanvasStamp.h"
#include "game/contracts/painting/ICanvas.h"

#include <span>

namespace Engine {
class CommandBuffer;
}

namespace Marovane::Painting {

/// Draws the stamps of one brush.
class IBrush {
public:
    virtual ~IBrush() = default;

    /// The array of its tips, for showing on the cursor.
    virtual std::shared_ptr<const Texture> PatternTexture() const = 0;
    virtual BrushId Id() const = 0;

    /// How the last printed stamp was turned about z, in degrees from 0 to 360.
    virtual float CurrentAngle() const = 0;

    /// Records a batch into `commands`, which the caller executes. The first stamp is the one before the
    /// batch and is not drawn again. Only with `showIntermediateResults` are the output maps written.
    virtual void Draw(const ICanvas& canvas, std::span<const CanvasStamp> stamps, CommandBuffer& commands,
                      bool showIntermediateResults) = 0;
};

} // namespace Marovane::Painting
