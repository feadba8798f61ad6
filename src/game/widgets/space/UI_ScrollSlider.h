#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Stretches the 3D pieces of a scroll bar to its UI rectangle: each frame every renderer's shader gets the
/// height that its middle must span, and the `anchor` follows the rectangle.
class UI_ScrollSlider final : public Component {
public:
    std::vector<Handle<Renderer>> renderers;
    float meshHeight = 0.2f;       ///< Of the caps, which do not stretch.
    float conversionFactor = 1.0f; ///< UI units in a mesh unit.
    Handle<Transform> anchor;

    static void Describe(TypeBuilder<UI_ScrollSlider>& type);

private:
    void OnUpdate() override;
};

} // namespace Marovane::UI
