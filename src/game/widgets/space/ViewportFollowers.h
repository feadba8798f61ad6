#pragma once

#include "engine/ui/RectTransform.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UI {

/// Covers its parent's rectangle, at the scale at which 1920 x 1080 of its own units just fit.
class ViewportCanvas final : public Component {
    void OnEnable() override { OnParentChanged(); }
    void OnParentChanged() override;
    void Fit();

    Handle<RectTransform> parentRect;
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
