#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct CharacterStyle {
    std::optional<Color> color; ///< None: the label's own.
    float scale = 1.0f;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    int link = -1;   ///< Into RichText::links.
    int sprite = -1; ///< Into RichText::sprites.
};

/// A text with its tags taken out and turned into a style for each character. The tags are
///
///     <b> <i> <u> <color=#E2603F> <color=accent> <size=150%> <link="id">   each closed by </name>
///     <br> <sprite name=coin> <sprite name=coin color=teal> <noparse>...</noparse>
///
/// They nest. One left open lasts to the end, a close tag without its partner is dropped, and anything
/// else in angle brackets is shown as written. A sprite without a name is a blank of an icon's width.
struct RichText {
    std::u32string characters;
    std::vector<CharacterStyle> styles; ///< One for each character.
    std::vector<std::string> links;
    std::vector<std::string> sprites;

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);
};

} // namespace Engine
