#pragma once

#include "engine/base/Event.h"
#include "game/contracts/items/ItemId.h"
#include "game/painting/brushes/IBrush.h"

#include <optional>

namespace Marovane::Painting {

/// What the player is painting with, and on.
class IDrawingPaintingStateContext {
public:
    virtual ~IDrawingPaintingStateContext() = default;

    /// The canvas was wiped, and recording must start again from an empty stream.
    Event<> onClear;

    virtual BlitColor Color() const = 0;

    /// The radius, in canvas units.
    virtual float BrushSize() const = 0;
    virtual const IBrush& Brush() const = 0;

    /// Null, and an invalid id, while there is no canvas.
    virtual ICanvas* Canvas() const = 0;
    virtual ItemId CanvasItemId() const = 0;

    virtual bool IsBrushOnCanvas() const = 0;
    virtual void SetIsBrushOnCanvas(bool isOnCanvas) = 0;

    /// From the brush cursor's space to the world; nothing while it is off the canvas.
    virtual std::optional<Mat4> GetBrushCursorTransform() const = 0;
    virtual void SetBrushTransform(const Mat4& localToWorld) = 0;
    virtual void ClearBrushTransform() = 0;
};

} // namespace Marovane::Painting
