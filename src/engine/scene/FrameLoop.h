#pragma once

#include "engine/base/Event.h"

namespace Engine {

/// Where the engine's systems take their turns, in the order of a frame.
enum class FramePhase {
    Begin,      ///< The clocks have moved on. Asset loads and scene changes end right after this.
    FixedStep,  ///< After each fixed step's OnFixedUpdate calls, and before its routines.
    Navigation, ///< After the OnUpdate calls and the routines.
    Animation,  ///< The OnLateUpdate calls follow.
    Cameras,
    Layout,
    BeginRendering, ///< In every frame, even one that draws nothing.
    Rendering,
    End, ///< After the end-of-frame routines. Deferred destruction follows.
};

namespace FrameLoop {

/// A listener's exception is logged, and the frame goes on.
Event<>& On(FramePhase phase);

/// Runs one frame that began the given time after the last.
void Step(double elapsedSeconds);

} // namespace FrameLoop

} // namespace Engine
