#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/objects/IParentable.h"

#include <optional>

namespace Marovane::Easel {

/// How a painting's object is shown on a screen.
namespace PaintingOnScreen {

/// Seen from the front, as the easel turns it.
inline Quat Turned(int rotIndex) {
    return FromEuler({0.0f, 0.0f, 90.0f * static_cast<float>(rotIndex)});
}

/// Hangs it from `holder`, face to the viewer and in its own colours, whatever the light in the town.
void Attach(IParentable& painting, Transform& holder);

/// Makes it as large as fits in `room`, and sets its face into the holder's plane. Gives the size that it takes
/// there, or none for a painting with nothing to show.
std::optional<Vec2> Fit(IParentable& painting, Vec2 room);

/// The part of a room, centred on its middle and y up, in which a painting of the given shape stands as large as it
/// can, centred, and clear of the room's top left `corner`: the whole room where the painting stands clear of it
/// there, or else the room below the corner or the room beside it, whichever holds it larger.
Rect ClearOfCorner(Vec2 room, Vec2 shape, Vec2 corner);

void SetVisible(IParentable& painting, bool isVisible);

} // namespace PaintingOnScreen

} // namespace Marovane::Easel
