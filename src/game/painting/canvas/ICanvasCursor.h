/*
 * Lets a brush marker be placed, turned, shown and textured through an interface that does not say
 * how it is drawn, with one implementation that draws nothing.
 */
#pragma once

#include "engine/graphics/Texture.h"

namespace Marovane::Painting {

/// Marks where on a canvas the brush would print.
class ICanvasCursor {
public:
    virtual ~ICanvasCursor() = default;

    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual float Angle() const = 0;
    virtual void SetAngle(float degrees) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool isVisible) = 0;
    virtual void SetTexture(Ref<Texture> texture) = 0;
};

/// Keeps what it is told and shows nothing.
class InvisiblePaintReticule final : public ICanvasCursor {
public:
    Vec2 Position() const override { return position; }
    void SetPosition(Vec2 value) override { position = value; }
    float Angle() const override { return angle; }
    void SetAngle(float degrees) override { angle = degrees; }
    // Answers with the last value set, even though nothing is drawn, so callers can read back
    // their own state.
    bool IsVisible() const override { return isVisible; }
    void SetIsVisible(bool value) override { isVisible = value; }
    // The texture can be dropped, because the interface has no way to ask for it.
    void SetTexture(Ref<Texture>) override {}

private:
    Vec2 position{0.0f};
    float angle = 0.0f;
    bool isVisible = false;
};

} // namespace Marovane::Painting
