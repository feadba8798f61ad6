#pragma once

#include "engine/base/Math.h"
#include "game/contracts/painting/BlitColor.h"
#include "game/contracts/painting/PaintIds.h"

#include <cstdint>

namespace Marovane::Painting {

/// One sample of the pointer, with the whole state of brush and camera that applies to it.
struct PaintInput {
    bool isPressed = false;
    Vec2 point{0.0f}; ///< In the viewport, with its height as the unit on both axes and its centre at 0.5.
    float elapsed = 0.0f; ///< Seconds of game time since the input before.
    BrushId brushId;
    BlitColor color;
    float size = 0.0f;          ///< The brush's radius in canvas units, pen pressure included.
    std::uint32_t seed = 0;     ///< Of the stroke's jitter.
    Mat4 localViewMatrix{0.0f}; ///< From the camera's space to the canvas's.
    Mat4 projectionMatrix{0.0f};
};

/// A source of inputs. Ask HasCurrent, read Current, then ConsumeCurrent.
class IPaintInputQueue {
public:
    virtual ~IPaintInputQueue() = default;

    /// May do work: recording or reading ahead.
    virtual bool HasCurrent() = 0;
    virtual PaintInput Current() const = 0;
    virtual void ConsumeCurrent() = 0;
};

class IEnqueueableInputQueue {
public:
    virtual ~IEnqueueableInputQueue() = default;

    virtual void AddNext(const PaintInput& input) = 0;
};

} // namespace Marovane::Painting
