/*
 * Caches the geometry of one drawn element. Refresh compares the inputs with those of the last
 * build and calls the derived Build only if they differ or MarkDirty has cleared them.
 */
#include "engine/ui/drawing/Graphic.h"

#include "engine/base/Global.h"
#include "engine/scene/assets/ColorTable.h"
#include "engine/ui/drawing/ShapeAtlas.h"

namespace Engine {

namespace {

struct GeometryVersions {
    std::uint64_t latest = 0;
};

} // namespace

std::uint64_t Graphic::Refresh() {
    const Inputs inputs{GetRect().LocalRect(), color, fillAmount, Global<ShapeAtlas>().Generation()};
    if (built == inputs)
        return version;

    // Stored before Build runs, so that a MarkDirty from within it, or a new atlas generation,
    // brings another build at the next Refresh.
    built = inputs;
    // The counter is shared by all graphics, so a new one at the address of an old one cannot pass
    // for it in a batcher's list.
    version = ++Global<GeometryVersions>().latest;
    geometry.Clear();
    Build(geometry);
    geometry.Fill(fill, fillAmount, inputs.area);
    return version;
}

void Graphic::OnEnable() {
    UiElement::OnEnable();
    GetRect().onResized.Add(this, &Graphic::OnResized);
}

void Graphic::OnDisable() {
    GetRect().onResized.Remove(this, &Graphic::OnResized);
    UiElement::OnDisable();
}

Color Graphic::DefaultInk() {
    return ColorTable::Find("ink").value_or(Color::black);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("fill", &Graphic::fill);
    type.Field("fillAmount", &Graphic::fillAmount).Range(0.0f, 1.0f);
    type.Field("material", &Graphic::material);
    type.Method("SetColor", &Graphic::SetColor);
    type.Method("SetAlpha", &Graphic::SetAlpha);
    type.Method("SetFillAmount", &Graphic::SetFillAmount);
}

} // namespace Engine
