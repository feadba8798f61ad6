#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// Keeps its children's drawing, and the pointer, inside its rectangle. Masks nest.
class Mask final : public UiElement {
public:
    void StyleChildren(DrawState& state) const override;
    bool AdmitsPointer(Vec2 screenPoint, const Camera* camera) const override;

    static void Describe(TypeBuilder<Mask>& type);

private:
    Vec2 fade{0.0f}; ///< How far in from the sides, and from the top and bottom, the content fades out.
};

} // namespace Engine
