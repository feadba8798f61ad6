/*
 * Turns markup into a list of characters and a parallel list of styles in one pass. The parser
 * tries to read a tag at each '<' and, where it finds none, copies the text as far as the next
 * '<'. Open tags are kept as depth counters or as stacks, and Append reads their present state for
 * each character, so a tag affects only what follows it. Links and sprites are kept in lists of
 * their own, which the styles point into by index.
 */
#include "engine/ui/text/RichText.h"

#include "engine/base/Text.h"
#include "engine/scene/assets/ColorTable.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

// Holds a sprite's place in the text, so that a sprite has one character and one style like
// anything else.
constexpr char32_t spritePlaceholder = U'\uFFFC';

// At least two characters are needed, or a lone quote would count as both the opening and the
// closing one.
std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// The value runs to the next space or to the end: "name=" in "name=coin color=teal" gives "coin".
std::string_view Attribute(std::string_view attributes, std::string_view nameAndEquals) {
    const std::size_t start = attributes.find(nameAndEquals);
    if (start == std::string_view::npos)
        return {};

    const std::string_view rest = attributes.substr(start + nameAndEquals.size());
    return Unquoted(rest.substr(0, rest.find(' ')));
}

std::optional<Color> ParseColor(std::string_view value) {
    return value.starts_with('#') ? Color::FromHex(value) : ColorTable::Find(value);
}

// The number must be whole and followed by "%" alone, so "150" and "1.5%" are refused. "150%"
// gives 1.5, and "5%" is raised to the lower limit and gives 0.1.
std::optional<float> ParsePercentage(std::string_view value) {
    int percent = 0;
    const char* last = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), last, percent);
    if (error != std::errc() || std::string_view(stop, last) != "%")
        return std::nullopt;
    return static_cast<float>(std::clamp(percent, 10, 1000)) / 100.0f;
}

template<class T>
void Pop(std::vector<T>& stack) {
    if (!stack.empty())
        stack.pop_back();
}

class Parser {
public:
    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            if (TakeTag(markup))
                continue;

            // The search starts at 1 because a '<' in front has just been refused as a tag. From 0
            // it would find that same one, and the empty run would never shorten the markup.
            const std::string_view run = markup.substr(0, markup.find('<', 1));
            for (const char32_t character : ToCodePoints(run))
                Append(character);
            markup.remove_prefix(run.size());
        }
        // This empties the parser's text, so a parser serves for one call.
        return std::move(text);
    }

private:
    bool TakeTag(std::string_view& markup) {
        if (markup.front() != '<')
            return false;

        // Another '<' before the '>' ends the attempt: in "1 < 2 <b>" the first one is shown as
        // written and the second still opens a tag.
        const std::size_t end = markup.find_first_of("<>", 1);
        if (end == std::string_view::npos || markup[end] != '>' || !Apply(markup.substr(1, end - 1)))
            return false;

        markup.remove_prefix(end + 1);
        return true;
    }

    // The name ends at the first '=' or space: "sprite name=coin" splits into "sprite" and
    // "name=coin". The name is compared in lower case, while the value keeps its case. False
    // leaves the tag in the text.
    bool Apply(std::string_view tag) {
        const std::size_t nameEnd = std::min(tag.find_first_of("= "), tag.size());
        const std::string_view value = tag.substr(std::min(nameEnd + 1, tag.size()));
        const std::string name = ToLower(tag.substr(0, nameEnd));

        // Within noparse every tag but the closing one is refused here, and so shown as written.
        if (isVerbatim) {
            isVerbatim = name != "/noparse";
            return !isVerbatim;
        }
        if (name.starts_with('/'))
            return Close(std::string_view(name).substr(1));
        // Tags with and without a value are looked up apart, so "<color>" and "<b=1>" are both
        // unknown.
        return nameEnd == tag.size() ? Open(name) : Open(name, value);
    }

    bool Open(std::string_view name) {
        if (int* depth = DepthOf(name))
            ++*depth;
        else if (name == "br")
            Append(U'\n');
        else if (name == "noparse")
            isVerbatim = true;
        else
            return false;
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        // A value that cannot be read pushes nothing and returns false, which shows the tag.
        if (name == "color")
            return Push(colors, ParseColor(Unquoted(value)));
        if (name == "size")
            return Push(scales, ParsePercentage(Unquoted(value)));

        if (name == "link") {
            // The size before the new link is added is the index that the link will have.
            links.push_back(static_cast<int>(text.links.size()));
            text.links.emplace_back(Unquoted(value));
        } else if (name == "sprite") {
            AppendSprite(value);
        } else {
            return false;
        }
        return true;
    }

    bool Close(std::string_view name) {
        // The depth stops at 0, or a stray close tag would cancel the next open one.
        if (int* depth = DepthOf(name))
            *depth = std::max(*depth - 1, 0);
        else if (name == "color")
            Pop(colors);
        else if (name == "size")
            Pop(scales);
        else if (name == "link")
            Pop(links);
        else
            return name == "noparse";
        return true;
    }

    template<class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    int* DepthOf(std::string_view name) {
        if (name == "b")
            return &boldDepth;
        if (name == "i")
            return &italicDepth;
        return name == "u" ? &underlineDepth : nullptr;
    }

    // The only place that adds characters while parsing, which keeps both lists equally long. The
    // innermost color, size and link win, as they are at the back of their stacks.
    void Append(char32_t character) {
        text.characters += character;
        text.styles.push_back({.color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                               .scale = scales.empty() ? 1.0f : scales.back(),
                               .bold = boldDepth > 0,
                               .italic = italicDepth > 0,
                               .underlined = underlineDepth > 0,
                               .link = links.empty() ? -1 : links.back()});
    }

    void AppendSprite(std::string_view attributes) {
        Append(spritePlaceholder);
        CharacterStyle& style = text.styles.back();
        style.sprite = static_cast<int>(text.sprites.size());
        text.sprites.emplace_back(Attribute(attributes, "name="));

        // The sprite's own color replaces the one that Append took from the tags around it.
        if (const auto color = ParseColor(Attribute(attributes, "color=")))
            style.color = color;
    }

    RichText text;
    std::vector<Color> colors;
    std::vector<float> scales;
    std::vector<int> links;
    int boldDepth = 0;
    int italicDepth = 0;
    int underlineDepth = 0;
    bool isVerbatim = false;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

// Tags are not looked for, so angle brackets stay in the text, and every character has the default
// style.
RichText RichText::Plain(std::string_view text) {
    RichText plain;
    plain.characters = ToCodePoints(text);
    plain.styles.resize(plain.characters.size());
    return plain;
}

} // namespace Engine
