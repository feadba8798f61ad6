/*
 * Goes through the renderer list once an update, giving each its stretch and its fade, and then
 * moves the anchor.
 */
#include "game/widgets/space/UI_ScrollSlider.h"

#include "engine/ui/RectTransform.h"

namespace Marovane::UI {

void UI_ScrollSlider::Describe(TypeBuilder<UI_ScrollSlider>& type) {
    type.Field("renderers", &UI_ScrollSlider::renderers);
    type.Field("meshHeight", &UI_ScrollSlider::meshHeight);
    type.Field("conversionFactor", &UI_ScrollSlider::conversionFactor).Range(0.001f, 1000.0f);
    type.Field("anchor", &UI_ScrollSlider::anchor);
}

void UI_ScrollSlider::OnUpdate() {
    static const PropertyId height("_Height");

    // Read every frame: renderers may be added to the list at any time.
    const RectTransform& rectangle = RectTransform::Require(Owner());
    // A rectangle 300 high at a factor of 100, with caps of 0.2, leaves 2.8 mesh units.
    const float stretch = rectangle.Size().y / conversionFactor - meshHeight;
    // Fades are matched to renderers by index, so an empty entry keeps its slot unused.
    fades.resize(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i])
            continue;
        renderers[i]->Properties().SetFloat(height, stretch);
        fades[i].Follow(*renderers[i], rectangle);
    }

    if (anchor)
        anchor->SetPosition(rectangle.Position());
}

} // namespace Marovane::UI
