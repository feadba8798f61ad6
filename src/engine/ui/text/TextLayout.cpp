/*
 * Breaks a styled text into lines and finds a place for each character. Shape stores glyphs,
 * advances and possible breaks in ems, so lines can be broken again for any font size without
 * shaping: the room is divided by the size instead. Arrange breaks the lines, lets Truncate
 * shorten them and has Place write the entry of each character, in the units of the frame.
 * CharacterAt and CaretAt search those entries, so they answer for the last Arrange, and a new
 * Shape needs a new Arrange.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Unicode.h"

#include <linebreak.h>

#include <algorithm>

namespace Engine {

namespace {

/// In ems. A text must fit the room that was measured for it, whatever the rounding on the way.
constexpr float tolerance = 0.01f;

// A share of the upper bound, at which the search for a fitting size stops.
constexpr float fittingPrecision = 0.01f;

// Each entry tells whether a line may or must end after its character. The static local has the
// library set up on the first call only.
std::vector<char> FindBreaks(const std::u32string& characters) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);

    std::vector<char> breaks(characters.size());
    // An empty text has no last entry to correct below.
    if (characters.empty())
        return breaks;

    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), nullptr,
                         breaks.data());
    // The end of the text counts as a line end, but only a real one opens another line.
    if (characters.back() != U'\n')
        breaks.back() = LINEBREAK_NOBREAK;
    return breaks;
}

/// A rectangle with no extent is a point to align the text to, not a limit.
float RoomInEms(float extent, float fontSize) {
    // A width of 200 at size 20 is 10 ems, and 10.01 with the tolerance.
    return extent > 0.0f ? extent / fontSize + tolerance : infinity;
}

float WrapWidth(const TextFrame& frame, float fontSize) {
    return frame.wraps ? RoomInEms(frame.area.width, fontSize) : infinity;
}

} // namespace

void TextLayout::Shape(RichText newText, const Font& font) {
    text = std::move(newText);
    glyphs.clear();
    advances.assign(text.characters.size(), 0.0f);
    breaks = FindBreaks(text.characters);

    // Sprites and control characters have no face. They form runs of their own, for which ShapeRun
    // sets the advances without glyphs.
    const auto faceAt = [&](int index) -> const FontFace* {
        const char32_t character = text.characters[index];
        const bool hasGlyph =
            text.styles[index].sprite < 0 && Unicode::CategoryOf(character) != Unicode::Category::Control;
        return hasGlyph ? font.FaceFor(character, text.styles[index].bold) : nullptr;
    };
    // Neighbours with the same face are shaped in one call. The character at begin always matches
    // its own face, so each round moves on by at least one.
    for (int begin = 0, end = 0; begin < Length(); begin = end) {
        const FontFace* face = faceAt(begin);
        while (end < Length() && faceAt(end) == face)
            ++end;
        ShapeRun(face, begin, end);
    }

    // The ellipsis and the height of all lines come from this one regular face, so a character
    // from another face does not make its line higher.
    if (const FontFace* face = font.FaceFor(U'…', false)) {
        std::vector<ShapedGlyph> dots;
        face->Shape(U"…", 0, 1, dots);
        ellipsisGlyph = dots.front();
        ascent = face->Ascent();
        lineHeight = ascent + face->Descent();
    }
}

void TextLayout::ShapeRun(const FontFace* face, int begin, int end) {
    if (!face) {
        // Sprites and tabs take the room of an icon. Other characters without a face, such as line
        // feeds, keep the advance of 0 set in Shape.
        for (int i = begin; i < end; ++i) {
            if (text.styles[i].sprite >= 0 || text.characters[i] == U'\t')
                advances[i] = spriteSize * text.styles[i].scale;
        }
        return;
    }

    // Glyphs before this index belong to earlier runs and are already scaled.
    const std::size_t first = glyphs.size();
    face->Shape(text.characters, begin, end, glyphs);
    for (ShapedGlyph& glyph : std::span(glyphs).subspan(first)) {
        // A letter and its accents are several glyphs of one character: keep them relative to its origin.
        const float scale = text.styles[glyph.character].scale;
        glyph.offset = glyph.offset * scale + Vec2(advances[glyph.character], 0.0f);
        advances[glyph.character] += glyph.advance * scale;
    }
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width) const {
    std::vector<Line> lines;
    for (int begin = 0; begin < Length(); begin = lines.back().end)
        lines.push_back(NextLine(begin, width));

    if (lines.empty() || breaks.back() == LINEBREAK_MUSTBREAK)
        lines.push_back(MakeLine(Length(), Length()));
    return lines;
}

TextLayout::Line TextLayout::NextLine(int begin, float width) const {
    float pen = 0.0f;
    int lastBreak = begin;
    for (int i = begin; i < Length(); ++i) {
        pen += advances[i];
        // Blanks may hang over the edge, and characters without an advance stay with the one
        // before. The first character is taken however narrow the room is, or BreakLines would get
        // an empty line and never end.
        if (pen > width && i > begin && advances[i] > 0.0f && !Unicode::IsBlank(text.characters[i])) {
            // The line ends at the last place that allows it, or else inside the word. With
            // advances of 1 and a width of 4, "aa bbb" overflows at index 4 and ends at 3, after
            // the blank.
            Line line = MakeLine(begin, lastBreak > begin ? lastBreak : i);
            line.breaksWord = lastBreak == begin;
            return line;
        }

        if (breaks[i] == LINEBREAK_MUSTBREAK)
            return MakeLine(begin, i + 1);
        if (breaks[i] == LINEBREAK_ALLOWBREAK)
            lastBreak = i + 1;
    }
    return MakeLine(begin, Length());
}

TextLayout::Line TextLayout::MakeLine(int begin, int end) const {
    // The scale starts at 0 so that a line of small characters only is lower than a normal one. An
    // empty line has none to take it from and gets 1.
    Line line{.begin = begin, .end = end, .scale = begin < end ? 0.0f : 1.0f};
    float pen = 0.0f;
    for (int i = begin; i < end; ++i) {
        pen += advances[i];
        line.scale = std::max(line.scale, text.styles[i].scale);
        if (!Unicode::IsBlank(text.characters[i]))
            line.width = pen;
    }
    return line;
}

Vec2 TextLayout::SizeOf(std::span<const Line> lines, float lineSpacing) const {
    Vec2 size(0.0f);
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += lineHeight * line.scale * (&line == &lines.back() ? 1.0f : lineSpacing);
    }
    return size;
}

Vec2 TextLayout::Measure(float fontSize, float lineSpacing, float width) const {
    return SizeOf(BreakLines(RoomInEms(width, fontSize)), lineSpacing) * fontSize;
}

bool TextLayout::Fits(const TextFrame& frame, float fontSize) const {
    const std::vector<Line> lines = BreakLines(WrapWidth(frame, fontSize));
    const Vec2 size = SizeOf(lines, frame.lineSpacing);
    // The width is checked against the area even when the text does not wrap and its lines were
    // broken without a limit.
    return size.x <= RoomInEms(frame.area.width, fontSize) &&
           size.y <= RoomInEms(frame.area.height, fontSize) && std::ranges::none_of(lines, &Line::breaksWord);
}

float TextLayout::LargestFittingSize(const TextFrame& frame, float smallest, float largest) const {
    if (Fits(frame, largest))
        return largest;

    // Halves the range while the upper bound is a size that does not fit. The lower one is either
    // a size that fitted or the caller's own, which is returned untested when nothing larger fits.
    while (largest - smallest > largest * fittingPrecision) {
        const float middle = (smallest + largest) / 2.0f;
        (Fits(frame, middle) ? smallest : largest) = middle;
    }
    return smallest;
}

std::optional<int> TextLayout::Truncate(std::vector<Line>& lines, const TextFrame& frame) const {
    const float height = RoomInEms(frame.area.height, frame.fontSize);
    const float width = RoomInEms(frame.area.width, frame.fontSize);

    // The first line stays even in a rectangle too low for it. A line too wide ends the text.
    std::size_t kept = 1;
    // Measures the lines with the next one included, and keeps that one only if they still fit.
    while (kept < lines.size() && lines[kept - 1].width <= width &&
           SizeOf(std::span(lines).first(kept + 1), frame.lineSpacing).y <= height)
        ++kept;
    lines.resize(kept);

    Line& last = lines.back();
    // The whole text is shown, so there is no ellipsis.
    if (last.end == Length() && last.width <= width)
        return std::nullopt;

    if (frame.cutsInMiddle && kept == 1 && last.end == Length()) {
        CutInMiddle(last, width);
        return last.cutBegin;
    }

    // Each character must leave room for the ellipsis, which then follows the last one that is not
    // blank. With advances of 1 and a width of 4, "ab cdef" becomes "ab…".
    float pen = 0.0f;
    int end = last.begin;
    for (int i = last.begin; i < last.end && pen + advances[i] + ellipsisGlyph.advance <= width; ++i) {
        pen += advances[i];
        if (!Unicode::IsBlank(text.characters[i]))
            end = i + 1;
    }
    last = MakeLine(last.begin, end);
    // Counted in the width so that Arrange aligns the line together with its ellipsis.
    last.width += ellipsisGlyph.advance;
    return last.end;
}

// Fills the end from the back, then gives the beginning what is left. With a width of 11, and 1
// for each character and the ellipsis, "red house up" first keeps "e up", shortens that to the
// word "up" and has room for eight characters before it: "red hous…up".
void TextLayout::CutInMiddle(Line& line, float width) const {
    // The end gets up to this share of the room, and the beginning the rest: a name is read from its start.
    constexpr float endShare = 0.45f;
    const float room = width - ellipsisGlyph.advance;

    float tail = 0.0f;
    int cutEnd = line.end;
    while (cutEnd > line.begin && tail + advances[cutEnd - 1] <= room * endShare) {
        tail += advances[cutEnd - 1];
        --cutEnd;
    }
    // The end begins at a word where one begins within it, and the beginning takes the room that leaves. The
    // ellipsis stands for the blanks at either side of what it leaves out.
    const auto isBlank = [&](int i) { return Unicode::IsBlank(text.characters[i]); };
    if (cutEnd > line.begin && !isBlank(cutEnd - 1)) {
        int word = cutEnd;
        while (word < line.end && !isBlank(word))
            ++word;
        while (word < line.end && isBlank(word))
            ++word;
        // When no other word begins in the end part, it stays as it is, cut inside a word, rather
        // than becoming empty.
        if (word < line.end) {
            for (; cutEnd < word; ++cutEnd)
                tail -= advances[cutEnd];
        }
    }
    while (cutEnd < line.end && isBlank(cutEnd))
        tail -= advances[cutEnd++];

    float head = 0.0f;
    int cutBegin = line.begin;
    for (int i = line.begin; i < cutEnd && head + advances[i] + tail <= room; ++i) {
        head += advances[i];
        if (!isBlank(i))
            cutBegin = i + 1;
    }

    // The line keeps its whole range, so that Place also writes entries for the characters left
    // out. MakeLine returns a line without a cut, so the cut and the shorter width are set after
    // it.
    line = MakeLine(line.begin, line.end);
    line.cutBegin = cutBegin;
    line.cutEnd = cutEnd;
    line.width = MakeLine(line.begin, cutBegin).width + ellipsisGlyph.advance + tail;
}

void TextLayout::Arrange(const TextFrame& frame) {
    std::vector<Line> lines = BreakLines(WrapWidth(frame, frame.fontSize));
    const std::optional<int> ellipsisAt = frame.truncates ? Truncate(lines, frame) : std::nullopt;
    lineCount = static_cast<int>(lines.size());
    characters.assign(text.characters.size() + 1, {});

    const float height = SizeOf(lines, frame.lineSpacing).y * frame.fontSize;
    // The y axis points up, and top is the upper edge of the first line. In an area from 0 to 100,
    // a text 40 high with an alignment of 0.5 starts at 60 * 0.5 + 40 = 70.
    float top = frame.area.y + (frame.area.height - height) * frame.alignment.y + height;
    for (int i = 0; i < lineCount; ++i) {
        const float left =
            frame.area.x + (frame.area.width - lines[i].width * frame.fontSize) * frame.alignment.x;
        Place(lines[i], i, {left, top}, frame.fontSize);
        top -= lineHeight * lines[i].scale * frame.lineSpacing * frame.fontSize;
    }

    // Characters after the last line kept share the entry of its end, which has no width and is
    // not drawn. If nothing was cut off there, the range is empty.
    const auto end = characters.begin() + lines.back().end;
    std::fill(end + 1, characters.end(), *end);
    ellipsisOrigin = ellipsisAt ? std::optional(characters[*ellipsisAt].origin) : std::nullopt;
}

void TextLayout::Place(const Line& line, int lineIndex, Vec2 topLeft, float fontSize) {
    const float height = lineHeight * line.scale * fontSize;
    // Characters of all sizes in a line stand on one baseline, lowered to suit the largest.
    Vec2 pen(topLeft.x, topLeft.y - ascent * line.scale * fontSize);

    // One past the end marks where the line stops; the next line, if there is one, takes that entry over. What an
    // ellipsis in the middle stands for takes no room, and the ellipsis its own after it.
    for (int i = line.begin; i <= line.end; ++i) {
        const bool isCut = i >= line.cutBegin && i < line.cutEnd;
        const bool isInLine = i < line.end && !isCut;
        const float advance = isInLine ? advances[i] * fontSize : 0.0f;
        characters[i] = {.origin = pen,
                         .box = {pen.x, topLeft.y - height, advance, height},
                         .line = lineIndex,
                         .isDrawn = isInLine && !Unicode::IsBlank(text.characters[i])};
        pen.x += advance;
        // Without a cut cutEnd is 0, which i + 1 never equals.
        if (i + 1 == line.cutEnd)
            pen.x += ellipsisGlyph.advance * fontSize;
    }
}

int TextLayout::CharacterAt(Vec2 point) const {
    const auto found = std::ranges::find_if(characters, [&](const PlacedCharacter& character) {
        // Entries without width, such as line feeds and characters left out, are never found.
        return character.box.width > 0.0f && character.box.Contains(point);
    });
    return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

int TextLayout::CaretAt(Vec2 point) const {
    // The nearest line first, then the nearest gap in it.
    const auto distance = [&](const PlacedCharacter& character) {
        return std::pair(std::abs(character.box.Center().y - point.y),
                         std::abs(character.origin.x - point.x));
    };
    // Of equally near entries the first is taken, so a point by a cut gives the place where the
    // cut begins.
    return static_cast<int>(std::ranges::min_element(characters, {}, distance) - characters.begin());
}

} // namespace Engine
