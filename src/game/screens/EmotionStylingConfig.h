#pragma once

#include "game/contracts/emotion/EmotionEntry.h"

namespace Marovane::UI {

struct EmotionStyleInfo {
    std::string styledText;
    float fontSize = 1.0f; ///< A factor on the label's range of sizes.
};

/// How a line looks when it is spoken with one emotion.
class EmotionStyle final : public Asset {
public:
    /// Invalid when it names none.
    EmotionId Emotion() const { return emotion ? emotion->Id() : EmotionId(); }
    EmotionStyleInfo Style(const std::string& source) const { return {prefix + source + suffix, fontSize}; }

    static void Describe(TypeBuilder<EmotionStyle>& type);

private:
    Ref<EmotionEntry> emotion;
    std::string prefix;
    std::string suffix;
    float fontSize = 1.0f;
};

class EmotionStylingConfig final : public Asset {
public:
    /// By the first style of that emotion. Without one the line stays as it is.
    EmotionStyleInfo Style(const std::string& source, EmotionId emotion) const;

    static void Describe(TypeBuilder<EmotionStylingConfig>& type);

private:
    std::vector<Ref<EmotionStyle>> styles;
};

} // namespace Marovane::UI
