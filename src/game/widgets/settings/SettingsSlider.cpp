/*
 * Shows a float on a slider and in an optional label, which follows the player's slide at once,
 * before the value is stored.
 */
#include "game/widgets/settings/SettingsSlider.h"

namespace Marovane::UI {

void SettingsSlider::Activate(const IValueHandle& handle) {
    SettingsWidget::Activate(handle);
    if (valueText)
        valueText->SetAutoSized(true);
}

void SettingsSlider::Show(const IValueHandle& handle) {
    slider->SetRange(handle.Min(), handle.Max());
    slider->SetValueWithoutNotify(handle.FloatValue());
    if (!valueText)
        return;

    // An empty format leaves the label's template as it was.
    if (!handle.Format().empty())
        valueText->OverrideTemplate(handle.Format(), true);
    valueText->SetFormat(handle.FloatValue());
}

void SettingsSlider::OnSlide(float value) {
    NoteUserChange();
    if (valueText)
        valueText->SetFormat(value);
}

} // namespace Marovane::UI
