#pragma once

#include "engine/base/Color.h"
#include "game/painting/input/RecordingPaintInputQueue.h"

#include <functional>
#include <span>

namespace Marovane::Painting {

/// Paints as a player does, one input a frame, before a camera that faces a canvas at the origin.
/// Points are in the canvas's units.
class Sketch {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    Sketch();

    /// `color` is sRGB, as a palette has it.
    Sketch& Use(BrushId brush, Color color, float radius);
    Sketch& Resize(float radius);
    Sketch& ViewFrom(float distance);

    /// Begins a stroke, with a new seed, or goes on with one.
    Sketch& DragTo(Vec2 point);
    Sketch& Lift();

    /// A whole stroke along `path`, which takes 0 to 1, in so many frames.
    Sketch& Curve(int frames, const std::function<Vec2(float)>& path);
    Sketch& Line(Vec2 from, Vec2 to, int frames = 12);

    /// As they were sampled.
    std::span<const PaintInput> Inputs() const { return inputs; }

    /// As the recorder stores them.
    PaintStreamBytes Stream() const;

private:
    PaintInput pen;
    std::vector<PaintInput> inputs;
};

} // namespace Marovane::Painting
