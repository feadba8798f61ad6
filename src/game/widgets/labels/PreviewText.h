#pragma once

#include "framework/core/labels/ReplaceableText.h"

namespace Marovane::UI {

enum class PreviewType { PositiveIsPositive, NegativeIsPositive };

/// A row with a named value, which can show a proposed value in its place: coloured as better or as worse.
class PreviewText final : public Component {
public:
    void SetName(const std::string& name) { text->SetFormat(name); }
    void SetValueFormat(std::string newFormat) { valueText->OverrideTemplate(std::move(newFormat), true); }
    void SetPreviewType(PreviewType type) { previewType = type; }

    /// From now on values are shown as their difference from the default.
    void SetAsPercentage() { isPercentage = true; }

    /// With `hidesWhenUnchanged`, the row hides while the current and the proposed value are this one.
    void SetDefaultValue(float value, bool hidesWhenUnchanged);

    void SetPreviewValue(float value);
    void ClearPreview() { ApplyPreview(targetValue); }

    /// Makes it the current value.
    void ApplyPreview(float value);

    void SetValue(std::vector<FormatArgument> arguments);
    void SetValuePrefix(bool positive);
    void DisablePrefix();

    void SetColor(Color color);
    void ResetColor();

    void SetRowEnabled(bool enabled);
    void DisableCheck();

    static void Describe(TypeBuilder<PreviewText>& type) {
        type.Field("text", &PreviewText::text).Required();
        type.Field("valueText", &PreviewText::valueText).Required();
        type.Field("valuePrefixText", &PreviewText::valuePrefixText);
        type.Field("previewType", &PreviewText::previewType);
        type.Field("positiveColor", &PreviewText::positiveColor);
        type.Field("negativeColor", &PreviewText::negativeColor);
        type.Field("isPercentage", &PreviewText::isPercentage);
        type.Field("shouldDisable", &PreviewText::shouldDisable);
    }

private:
    void OnCreate() override;
    float Shown(float value) const { return isPercentage ? value - defaultValue : value; }
    void Paint(Color captionColor, Color valueColor);

    Handle<ReplaceableText> text;
    Handle<ReplaceableText> valueText;
    Handle<ReplaceableText> valuePrefixText;
    PreviewType previewType = PreviewType::PositiveIsPositive;
    Color positiveColor{0.0f, 1.0f, 0.0f, 1.0f};
    Color negativeColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool isPercentage = false;
    bool shouldDisable = true;

    Color defaultColor;
    Color defaultValueColor;
    float previewValue = 0.0f; ///< As it is shown.
    float targetValue = 0.0f;
    float defaultValue = 0.0f;
};

} // namespace Marovane::UI
