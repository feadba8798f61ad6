#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "game/core/injection/Alias.h"

#include <optional>

namespace Marovane {

/// Drawing at the easel. No screen bars it. The answers hold from one input update to the next; "down" and
/// "up" for one only.
class IPaintingInput {
public:
    using OnAlterBrushSize = Delegate<bool(bool isContextMode)>;

    virtual ~IPaintingInput() = default;

    /// The brush is on the canvas.
    virtual bool IsInteract() const = 0;
    virtual bool IsInteractDown() const = 0;
    virtual bool IsInteractUp() const = 0;
    virtual bool IsToggleSlowModeDown() const = 0;

    /// Two fingers are sizing the brush, or the wheel is in their place.
    virtual bool IsPinching() const = 0;

    /// In screen pixels from the bottom left.
    virtual std::optional<Vec2> GetCursorPosition() const = 0;

    /// This update's change of brush size; WheelDirection is its y.
    virtual std::optional<Vec2> GetScrollWheelDirection() const = 0;
    virtual float WheelDirection() const = 0;

    /// None unless the brush is on the canvas.
    virtual std::optional<float> GetPenPressure() const = 0;

    /// These listeners hear the wheel, lowest priority first, until one answers true.
    virtual void AddInteractListener(const OnAlterBrushSize& onAlterBrushSize, int priority) = 0;
    virtual void RemoveInteractListener(const OnAlterBrushSize& onAlterBrushSize) = 0;
};

class DefaultPaintingInput : public IPaintingInput {
public:
    bool IsInteract() const override { return false; }
    bool IsInteractDown() const override { return false; }
    bool IsInteractUp() const override { return false; }
    bool IsToggleSlowModeDown() const override { return false; }
    bool IsPinching() const override { return false; }

    std::optional<Vec2> GetCursorPosition() const override { return std::nullopt; }
    std::optional<Vec2> GetScrollWheelDirection() const override { return std::nullopt; }
    float WheelDirection() const override { return 0.0f; }
    std::optional<float> GetPenPressure() const override { return std::nullopt; }

    void AddInteractListener(const OnAlterBrushSize&, int) override {}
    void RemoveInteractListener(const OnAlterBrushSize&) override {}
};

using PaintingInputAlias = ForwardingAlias<IPaintingInput, DefaultPaintingInput>;

} // namespace Marovane
