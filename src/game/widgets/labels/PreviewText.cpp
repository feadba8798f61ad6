/*
 * Keeps a current, a proposed and a default value for one row and shows them through text, sign
 * and colour. A preview and an applied value both go through SetValue, which fills the text,
 * decides whether the row is visible and picks the sign from previewValue, so that must be stored
 * first.
 */
#include "game/widgets/labels/PreviewText.h"

#include "engine/ui/text/Label.h"

namespace Marovane::UI {

// ResetColor returns to the colours read here, so painting before this would turn the painted
// colours into the defaults.
void PreviewText::OnCreate() {
    defaultColor = text->GetLabel().GetColor();
    defaultValueColor = valueText->GetLabel().GetColor();
}

void PreviewText::SetDefaultValue(float value, bool hidesWhenUnchanged) {
    previewValue = value;
    targetValue = value;
    defaultValue = value;
    shouldDisable = hidesWhenUnchanged;
}

void PreviewText::SetPreviewValue(float value) {
    if (value != targetValue) {
        // Going from 10 to 8 is worse for PositiveIsPositive (false == true) and better for
        // NegativeIsPositive (false == false).
        const bool isBetter = (value > targetValue) == (previewType == PreviewType::PositiveIsPositive);
        SetColor(isBetter ? positiveColor : negativeColor);
    }

    previewValue = Shown(value);
    SetValue({previewValue});
}

void PreviewText::ApplyPreview(float value) {
    targetValue = value;
    previewValue = Shown(value);
    SetValue({previewValue});
    ResetColor();
}

void PreviewText::SetValue(std::vector<FormatArgument> arguments) {
    valueText->SetFormatList(std::move(arguments));
    DisableCheck();
    SetValuePrefix(previewValue >= 0.0f);
}

void PreviewText::SetValuePrefix(bool positive) {
    if (!valuePrefixText)
        return;

    // A negative number brings its own minus.
    const char* minus = previewValue < 0.0f ? "" : "-";
    valuePrefixText->Owner().SetActive(true);
    // Coming from SetValue, 0 gets a plus and -3 an empty prefix.
    valuePrefixText->SetFormat(positive ? "+" : minus);
}

void PreviewText::DisablePrefix() {
    if (valuePrefixText)
        valuePrefixText->Owner().SetActive(false);
}

void PreviewText::SetColor(Color color) {
    Paint(color, color);
}

void PreviewText::ResetColor() {
    Paint(defaultColor, defaultValueColor);
}

void PreviewText::Paint(Color captionColor, Color valueColor) {
    text->GetLabel().SetColor(captionColor);
    valueText->GetLabel().SetColor(valueColor);
    if (valuePrefixText)
        valuePrefixText->GetLabel().SetColor(valueColor);
}

void PreviewText::SetRowEnabled(bool enabled) {
    text->Owner().SetActive(enabled);
    valueText->Owner().SetActive(enabled);
    Owner().SetActive(enabled);
}

void PreviewText::DisableCheck() {
    if (!shouldDisable)
        return;

    const float current = Shown(targetValue);
    // With default 5, current 5 and preview 7 the row shows because the preview differs; once 5 is
    // applied again, both tests fail and it hides.
    SetRowEnabled(!Approximately(current, Shown(defaultValue)) || !Approximately(previewValue, current));
}

} // namespace Marovane::UI
