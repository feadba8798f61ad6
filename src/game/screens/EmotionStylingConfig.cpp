/*
 * Finds the style for a line's emotion by a walk through the list, in which the order decides
 * between duplicates.
 */
#include "game/screens/EmotionStylingConfig.h"

namespace Marovane::UI {

void EmotionStyle::Describe(TypeBuilder<EmotionStyle>& type) {
    type.Field("emotion", &EmotionStyle::emotion);
    type.Field("prefix", &EmotionStyle::prefix);
    type.Field("suffix", &EmotionStyle::suffix);
    type.Field("fontSize", &EmotionStyle::fontSize);
}

void EmotionStylingConfig::Describe(TypeBuilder<EmotionStylingConfig>& type) {
    type.Field("styles", &EmotionStylingConfig::styles);
}

EmotionStyleInfo EmotionStylingConfig::Style(const std::string& source, EmotionId emotion) const {
    for (const Ref<EmotionStyle>& style : styles) {
        if (style && style->Emotion() == emotion)
            return style->Style(source);
    }
    // Only the text is given, so the size factor keeps its default of 1.0.
    return {source};
}

} // namespace Marovane::UI
