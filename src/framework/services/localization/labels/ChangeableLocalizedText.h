#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Font.h"

namespace Tolvex::Services {

/// Marks a label whose text code changes, and tells translators its id. It has no behaviour: LocalizedText
/// and ReplaceableText do the work.
struct ChangeableLocalizedText final : Component {
    std::string id;
    Ref<Font> srcFont;
    bool formatText = false;

    static void Describe(TypeBuilder<ChangeableLocalizedText>& type) {
        type.Field("id", &ChangeableLocalizedText::id);
        type.Field("srcFont", &ChangeableLocalizedText::srcFont);
        type.Field("formatText", &ChangeableLocalizedText::formatText);
    }
};

/// Marks the control that chooses the language. It has no behaviour: the settings page drives that control.
struct LanguageDropdown final : Component {};

} // namespace Tolvex::Services
