#pragma once

#include "engine/graphics/CommandBuffer.h"

namespace Marovane::UI {

/// The flat camera before a canvas at the origin that the tiles draw pictures with: `PaintFaceOn` is what
/// the canvas's material needs to be seen as it is, and `LookFaceOn` shows `halfSize` either side of its
/// middle.
PropertyBlock PaintFaceOn();
void LookFaceOn(CommandBuffer& commands, Vec2 halfSize);

} // namespace Marovane::UI
