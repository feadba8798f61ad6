#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/widgets/space/Graphic3D.h"

namespace Marovane::UI {

/// Stretches the 3D pieces of a scroll bar to its UI rectangle: each frame every renderer's shader gets the
/// height that its middle must span (as `shaders/Fitted/Stretched.shader` reads it), and the `anchor` follows the
/// rectangle. The pieces fade with their screen, as the other 3D parts of screens do.
class UI_ScrollSlider final : public Component {
public:
    std::vector<Handle<Renderer>> renderers;
    float meshHeight = 0.2f;       ///< Of the caps, which do not stretch.
    float conversionFactor = 1.0f; ///< UI units in a mesh unit.
    Handle<Transform> anchor;

    static void Describe(TypeBuilder<UI_ScrollSlider>& type);

private:
    void OnUpdate() override;

    std::vector<ScreenFade> fades;
};

} // namespace Marovane::UI
