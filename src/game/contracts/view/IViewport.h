#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Math.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// The main view. Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
class IViewport {
public:
    virtual ~IViewport() = default;

    virtual float AspectRatio() const = 0;
    virtual Vec3 Position() const = 0;
    virtual Vec3 Direction() const = 0;
    virtual Quat Rotation() const = 0;

    /// Vertical, in degrees.
    virtual float FieldOfView() const = 0;

    virtual Ray ViewportPointToRay(Vec2 viewportPoint) const = 0;
    virtual Vec2 ScreenToViewportPoint(Vec2 screenPoint) const = 0;
    virtual Vec2 WorldToViewportPoint(Vec3 worldPoint) const = 0;

    /// Whether the point is in view, at least `margin` (a share of the view) away from every edge.
    virtual bool Contains(Vec3 point, float margin) const = 0;
};

class DefaultViewport : public IViewport {
public:
    float AspectRatio() const override { return 1.0f; }
    Vec3 Position() const override { return Vec3(0.0f); }
    Vec3 Direction() const override { return {0.0f, 0.0f, 1.0f}; }
    Quat Rotation() const override { return {1.0f, 0.0f, 0.0f, 0.0f}; }
    float FieldOfView() const override { return 0.0f; }
    Ray ViewportPointToRay(Vec2) const override { return {Position(), Direction()}; }
    Vec2 ScreenToViewportPoint(Vec2) const override { return Vec2(0.0f); }
    Vec2 WorldToViewportPoint(Vec3) const override { return Vec2(0.0f); }
    bool Contains(Vec3, float) const override { return false; }
};

using ViewportAlias = ForwardingAlias<IViewport, DefaultViewport>;

} // namespace Marovane
