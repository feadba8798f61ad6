/*
 * Reads the bound trigger on a change and walks its pairs of duration and colour, applying them to
 * the graphic on the same object. The running fade is a member, so a later change can stop one
 * that an earlier change began.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/drawing/Graphic.h"
#include "framework/flow/FlowComponent.h"
#include "game/screens/walking/SplashScreenUI.h"

namespace Marovane::UI {

/// Fades the graphic of its object to each colour of a pulse, in order.
class SplashScreenFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SplashScreenFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("splashTrigger", &SplashScreenFlowComponent::splashTrigger);
    }

private:
    void OnChanged() override {
        auto& graphic = Owner().RequireComponent<Graphic>();
        for (const auto& [duration, color] : *GetShared<Trigger<SplashParameters>>(splashTrigger)) {
            // Two tweens would write the same colour, so the earlier one ends first. An instant
            // colour needs this too, or the old fade would paint over it.
            fade.Kill();
            // A duration of zero or less sets the colour at once, with no tween.
            if (duration > 0.0f)
                fade = Tween::To(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration)
                           .SetEase(Ease::InOutSine);
            else
                graphic.SetColor(color);
        }
    }

    SerializedFlowField splashTrigger;
    Tween fade;
};

} // namespace Marovane::UI
