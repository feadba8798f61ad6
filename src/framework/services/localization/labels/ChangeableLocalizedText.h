#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Font.h"

namespace Tolvex::Services {

/// Marks a label whose text code changes, and tells translators its id. It has no behaviour: LocalizedText
/// and ReplaceableText do the work.
struct ChangeableLocalizedText final : Component {
    std::string id;
    Ref<Font> srcFont;
    std::vector<std::string> additionalParams; ///< What the places of a formatted text are filled with.
    bool formatText = false;

    static void Describe(TypeBuilder<ChangeableLocalizedText>& type) {
        type.Field("id", &ChangeableLocalizedText::id);
        type.Field("srcFont", &ChangeableLocalizedText::srcFont);
        type.Field("additionalParams", &ChangeableLocalizedText::additionalParams);
        type.Field("formatText", &ChangeableLocalizedText::formatText);
    }
};

/// Marks the control that chooses the language. It has no behaviour: the settings page drives that control.
struct LanguageDropdown final : Component {};

} // namespace Tolvex::Services
