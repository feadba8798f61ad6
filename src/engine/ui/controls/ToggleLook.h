#pragma once

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Graphic.h"

namespace Engine {

/// Eases its own graphic between two looks as the nearest switch on or above its object turns on and off:
/// a knob that slides, a track that colours, a tick that appears.
class ToggleLook final : public UiElement {
public:
    void Style(DrawState& state) const override;

    static void Describe(TypeBuilder<ToggleLook>& type);

protected:
    void OnEnable() override;

private:
    void OnLateUpdate() override;

    std::optional<Color> onColor;
    Vec2 onOffset{0.0f};

    Handle<ISwitchable> control;
    Handle<Graphic> graphic;
    std::optional<Color> offColor; ///< The graphic's own, unless given.
    std::optional<float> share;    ///< None until it has been shown, so that it starts without moving.
};

} // namespace Engine
