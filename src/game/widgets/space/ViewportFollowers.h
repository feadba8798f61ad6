#pragma once

#include "engine/ui/RectTransform.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UI {

/// Covers its parent's rectangle, at the scale at which the reference area of a wide screen just fits: a layout
/// made for a wide window shows whole in any other, and the longer side gains room.
///
/// The reference is a full HD display, 1920 x 1080 pixels, which are 1280 x 720 of our points: so in a wide
/// window it changes nothing, and in an upright one it shrinks the layout to the window's width. A layout that
/// stands up of itself there, as through `UprightPlace`, gives `uprightArea`, the area that it keeps whole in
/// an upright window in place of the wide one: 720 x 1280 leaves it at the screen's own scale.
class ViewportCanvas final : public Component {
public:
    static constexpr Vec2 referenceArea{1280.0f, 720.0f};

    static void Describe(TypeBuilder<ViewportCanvas>& type);

private:
    void OnEnable() override { OnParentChanged(); }
    void OnParentChanged() override;
    void Fit();

    Handle<RectTransform> parentRect;
    Vec2 uprightArea{0.0f}; ///< None: the wide area, upright too.
};

/// Keeps its object in front of a viewport, once it has been given one.
class ViewportAttached final : public Component {
public:
    Handle<IViewport> target;

    static void Describe(TypeBuilder<ViewportAttached>& type);

private:
    void OnLateUpdate() override;

    Vec2 viewportPosition{0.5f};
    float offset = 10.0f;
};

/// Makes a light follow the main view.
class UILightingTranslation final : public Component {
public:
    static void Describe(TypeBuilder<UILightingTranslation>& type);

private:
    void OnUpdate() override;

    Vec3 rotationOffset{0.0f}; ///< In degrees.

    InjectReference<IViewport> viewport;
};

} // namespace Marovane::UI
