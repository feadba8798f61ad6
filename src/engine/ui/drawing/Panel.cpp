#include "engine/ui/drawing/Panel.h"

namespace Engine {

void Panel::Build(UiGeometry& geometry) {
    const Rect area = GetRect().LocalRect();
    if (shadow > 0.0f) {
        const Rect dropped{area.x, area.y - shadow * 0.5f, area.width, area.height};
        geometry.AddBox({.area = dropped, .radius = radius + shadow * 0.5f, .softness = shadow * 3.0f},
                        shadowColor.WithAlpha(shadowColor.a * color.a));
    }

    geometry.AddBox({.area = area, .radius = radius}, color);
    if (border > 0.0f)
        geometry.AddBox({.area = area, .radius = radius, .border = border}, borderColor);
}

void Panel::Describe(TypeBuilder<Panel>& type) {
    type.Base<Graphic>();
    type.Field("radius", &Panel::radius);
    type.Field("border", &Panel::border);
    type.Field("borderColor", &Panel::borderColor);
    type.Field("shadow", &Panel::shadow);
    type.Field("shadowColor", &Panel::shadowColor);
}

} // namespace Engine
