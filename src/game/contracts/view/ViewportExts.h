#pragma once

#include "game/contracts/view/IViewport.h"

namespace Marovane::ViewportExts {

inline Ray ScreenPointToRay(const IViewport& viewport, Vec2 screenPoint) {
    return viewport.ViewportPointToRay(viewport.ScreenToViewportPoint(screenPoint));
}

/// The point that lies `offset` units into the view.
inline Vec3 CalculateOffsetPosition(const IViewport& viewport, Vec2 viewportPoint, float offset) {
    return viewport.ViewportPointToRay(viewportPoint).PointAt(offset);
}

/// Stretches x about the centre, so that a unit is as long on both axes.
inline Vec2 ViewportNormalize(const IViewport& viewport, Vec2 point) {
    return {(point.x - 0.5f) * viewport.AspectRatio() + 0.5f, point.y};
}

inline Vec2 ViewportDenormalize(const IViewport& viewport, Vec2 point) {
    return {(point.x - 0.5f) / viewport.AspectRatio() + 0.5f, point.y};
}

} // namespace Marovane::ViewportExts
