/*
 * Draws a rounded rectangle as up to three boxes, back to front: shadow, fill, border. The shadow
 * and the border name a hole in their middle, so that UiGeometry can mark that part as not worth
 * drawing while the panel is opaque.
 */
#include "engine/ui/drawing/Panel.h"

namespace Engine {

namespace {

Rect Inset(const Rect& area, float distance) {
    return Rect::FromMinMax(area.Min() + distance, area.Max() - distance);
}

} // namespace

bool Panel::IsLargeAndPlain() const {
    constexpr float largeArea = 300.0f * 300.0f;
    // The product counts, not the sides: 1000 by 100 passes, while exactly 300 by 300 does not.
    return GetRect().Size().x * GetRect().Size().y > largeArea;
}

void Panel::Build(UiGeometry& geometry) {
    const Rect area = GetRect().LocalRect();
    if (shadow > 0.0f) {
        const Rect dropped{area.x, area.y - shadow * 0.5f, area.width, area.height};
        // A translucent fill lets the shadow show through, so it gets no hole. Otherwise the hole
        // must stay clear of the round corners: with radius 20 it starts 11 in, where its corner
        // is about 12.7 from the arc's centre, well inside.
        const Rect hidden = color.a < 1.0f ? Rect{} : Inset(area, radius / 2.0f + 1.0f);
        geometry.AddBox({.area = dropped, .radius = radius + shadow * 0.5f, .softness = shadow * 3.0f},
                        shadowColor.WithAlpha(shadowColor.a * color.a), hidden);
    }

    geometry.AddBox({.area = area, .radius = radius}, color);
    if (border > 0.0f)
        geometry.AddBox({.area = area, .radius = radius, .border = border}, borderColor,
                        Inset(area, radius / 2.0f + border + 1.0f));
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
