#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/objects/IParentable.h"

namespace Marovane::Easel {

/// How a painting's object is shown on a screen.
namespace PaintingOnScreen {

/// Seen from the front, as the easel turns it.
inline Quat Turned(int rotIndex) {
    return FromEuler({0.0f, 0.0f, 90.0f * static_cast<float>(rotIndex)});
}

/// Hangs it from `holder`, face to the viewer and in its own colours, whatever the light in the town.
void Attach(IParentable& painting, Transform& holder);

/// Makes it as large as fits in `room`, and sets its face into the holder's plane.
void Fit(IParentable& painting, Vec2 room);

void SetVisible(IParentable& painting, bool isVisible);

} // namespace PaintingOnScreen

} // namespace Marovane::Easel
