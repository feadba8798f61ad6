/*
 * Ties a slider to a settings value through the hooks of SettingsWidget: Show fills the control,
 * OnSlide marks a change, and Store reads the result back.
 */
#pragma once

#include "engine/ui/controls/Slider.h"
#include "framework/core/labels/ReplaceableText.h"
#include "game/widgets/settings/SettingsWidget.h"

namespace Marovane::UI {

class SettingsSlider final : public SettingsWidget {
public:
    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::SliderField; }
    void Activate(const IValueHandle& handle) override;

    static void Describe(TypeBuilder<SettingsSlider>& type) {
        type.Base<SettingsWidget>();
        type.Field("slider", &SettingsSlider::slider).Required();
        type.Field("valueText", &SettingsSlider::valueText);
    }

private:
    void Show(const IValueHandle& handle) override;
    // Taken from the slider and not from the label, so the label's format does not affect what is
    // stored.
    void Store(IValueHandle& handle) const override { handle.SetFloatValue(slider->Value()); }

    void StartListening() override { slider->onValueChanged.Add(this, &SettingsSlider::OnSlide); }
    void StopListening() override { slider->onValueChanged.RemoveAllOf(*this); }
    void OnSlide(float value);

    Handle<Slider> slider;
    Handle<ReplaceableText> valueText;
};

} // namespace Marovane::UI
