/*
 * Keeps a label's font, material and text in step with the active language. Enabling, a new id and
 * a language switch all lead to UpdateText, which notes how the label was authored, sets the font
 * and material, and then looks for a text. The text goes to a ReplaceableText if there is one, and
 * otherwise to the label, either as it is or refitted. The authored font and sizing must be noted
 * before the first change, since later the label no longer shows them.
 */
#include "framework/services/localization/labels/LocalizedText.h"

#include "engine/ui/text/Label.h"
#include "framework/core/labels/ReplaceableText.h"
#include "framework/core/labels/TMPExts.h"
#include "framework/services/localization/Localizer.h"

namespace Tolvex::Services {

std::string LocalizedText::Value() const {
    const OperationResult<std::string> translation = Localizer::LocalizeText(id);
    return translation.IsValid() ? translation.Data() : NonLocalizedValue();
}

void LocalizedText::SetId(std::string value) {
    id = std::move(value);
    UpdateText();
}

std::string LocalizedText::NonLocalizedValue() const {
    return GetLabel().Text();
}

void LocalizedText::SetNonLocalizedValue(std::string value) {
    GetLabel().SetText(std::move(value));
}

void LocalizedText::OnCreate() {
    RememberLabel();
}

void LocalizedText::OnEnable() {
    // Catches up with switches missed while disabled, as OnDisable gives up the registration.
    UpdateText();
    Localizer::RegisterLanguageChangeCallback(*this);
}

void LocalizedText::OnDisable() {
    Localizer::DeregisterLanguageChangeCallback(*this);
}

Label& LocalizedText::GetLabel() const {
    return Owner().RequireComponent<Label>();
}

void LocalizedText::RememberLabel() {
    // Filled only while unset, so later calls cannot take a replacement font for the authored one.
    if (!srcFont)
        srcFont = GetLabel().GetFont();
    if (isAutoSized == Sizing::Unknown)
        isAutoSized = GetLabel().IsAutoSized() ? Sizing::Fitted : Sizing::Fixed;
}

void LocalizedText::UpdateText() {
    // SetId may come before OnCreate, on an object that has never been active.
    RememberLabel();

    Label& label = GetLabel();
    // The font comes before the text, so that a refit works with the font that will be shown. It
    // is also changed when no text is found below.
    UpdateFont(label);

    const OperationResult<std::string> translation = Localizer::LocalizeText(id);
    // The pointer may lead into `translation`, which therefore has to stay alive as a named local
    // to the end of the function.
    const std::string* text = translation.IsValid() ? &translation.Data() : Localizer::BaseText(id);
    if (!text)
        return;

    // The label's text is left to the ReplaceableText here, so the sizing rules below do not
    // apply.
    if (auto* replaceable = Owner().GetComponent<ReplaceableText>()) {
        replaceable->OverrideTemplate(*text, true);
    } else if (isAutoSized != Sizing::Fitted || overrideTextSizing) {
        label.SetText(*text);
    } else {
        // With a scaling of 0.8, the factor is 0.8 under a replacement font and 1 under the
        // label's own. A scaling of zero or less also counts as 1.
        const bool isScaled = Localizer::OverrideFont() && customScalingForDifferingFont > 0.0f;
        TMPExts::SetTextResize(label, *text, isScaled ? customScalingForDifferingFont : 1.0f);
    }
}

void LocalizedText::UpdateFont(Label& label) const {
    const Ref<Font> overrideFont = Localizer::OverrideFont();
    // The material is looked up for the font now shown, so the map should list the authored font
    // too. With only the replacement listed, the label would keep that one's material after a
    // switch back.
    const Ref<Font>& font = overrideFont ? overrideFont : srcFont;
    label.SetFont(font);

    // A font that the map does not list leaves the label in the material it wears.
    if (Ref<Material> material; fontMaterialMap && fontMaterialMap->TryGet(font, material))
        label.SetSharedMaterial(std::move(material));
}

void LocalizedText::Read(const DataNode& node, DataReader& reader) {
    // The fields have to be read before the check below can judge them.
    Component::Read(node, reader);
    if (id.empty() && !allowNullId)
        node.Fail("a LocalizedText needs an id, or allowNullId if code gives it one");
}

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Field("id", &LocalizedText::id).Shorthand();
    type.Field("fontMaterialMap", &LocalizedText::fontMaterialMap);
    type.Field("sortKey", &LocalizedText::sortKey);
    type.Field("notes", &LocalizedText::notes);
    type.Field("allowNullId", &LocalizedText::allowNullId);
    type.Field("overrideTextSizing", &LocalizedText::overrideTextSizing);
    type.Field("customScalingForDifferingFont", &LocalizedText::customScalingForDifferingFont);
    type.Field("srcFont", &LocalizedText::srcFont);
    type.Field("isAutoSized", &LocalizedText::isAutoSized);
    type.Method("SetId", &LocalizedText::SetId);
}

} // namespace Tolvex::Services
