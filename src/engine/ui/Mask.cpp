/*
 * Narrows the clip that children are drawn with to this rectangle, and admits the pointer by a
 * test against the same rectangle.
 */
#include "engine/ui/Mask.h"

namespace Engine {

void Mask::StyleChildren(DrawState& state) const {
    const Rect area = GetRect().LocalRect();
    const Bounds onCanvas = Bounds::FromMinMax({area.Min(), 0}, {area.Max(), 0}).Transformed(state.toCanvas);
    // Intersecting keeps the clip of masks above in force, while the fade replaces theirs.
    state.clip = state.clip.Intersection(Rect::FromMinMax(Vec2(onCanvas.Min()), Vec2(onCanvas.Max())));
    state.clipFade = fade;
}

bool Mask::AdmitsPointer(Vec2 screenPoint, const Camera* camera) const {
    return GetRect().ContainsScreenPoint(screenPoint, camera);
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Field("fade", &Mask::fade);
}

} // namespace Engine
