#pragma once

#include "engine/ui/drawing/Graphic.h"

namespace Engine {

/// A plain rectangle with round corners, a border and a soft shadow, sharp at any size.
class Panel final : public Graphic {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    void SetBorderColor(Color value) { Change(borderColor, value); }

    bool IsLargeAndPlain() const override;

    static void Describe(TypeBuilder<Panel>& type);

protected:
    void Build(UiGeometry& geometry) override;

private:
    float radius = 0.0f; ///< More than half its height makes a pill.
    float border = 0.0f;
    Color borderColor = DefaultInk();
    float shadow = 0.0f; ///< How high it seems to float.
    Color shadowColor = DefaultInk().WithAlpha(0.3f);
};

} // namespace Engine
