#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/RichText.h"

#include <span>

namespace Engine {

class Font;

/// The room that a text is set in.
struct TextFrame {
    Rect area;
    float fontSize = 20.0f;
    float lineSpacing = 1.0f;
    Vec2 alignment{0.0f, 1.0f}; ///< (0, 0) is bottom left, (1, 1) top right.
    bool wraps = true;
    bool truncates = true; ///< What does not fit gives way to an ellipsis.
    /// A text cut on its one line keeps its end after the ellipsis, as well as its beginning before it, so that
    /// names that share a beginning still read apart: "The Harbour…at Nightfall".
    bool cutsInMiddle = false;
};

struct PlacedCharacter {
    Vec2 origin{0.0f}; ///< On the baseline.
    Rect box;          ///< As wide as its advance and as high as its line.
    int line = 0;
    bool isDrawn = false; ///< False for blanks and for what was truncated.
};

/// Sets a text in two steps. Shape turns characters into glyphs, once for all sizes; Arrange breaks the
/// lines and places each character, which is cheap enough to repeat while looking for a size that fits.
class TextLayout {
public:
    /// The side of an icon inside a text, in ems.
    static constexpr float spriteSize = 1.15f;

    void Shape(RichText text, const Font& font);
    void Arrange(const TextFrame& frame);

    /// The size the whole text takes when wrapped at a width, which may be infinity.
    Vec2 Measure(float fontSize, float lineSpacing, float width) const;

    /// The largest size in the range at which the text fits with no word broken, else the smallest.
    float LargestFittingSize(const TextFrame& frame, float smallest, float largest) const;

    const RichText& Text() const { return text; }
    std::span<const ShapedGlyph> Glyphs() const { return glyphs; }

    /// One for each character, and one more of no width for the place after the last.
    std::span<const PlacedCharacter> Characters() const { return characters; }

    int LineCount() const { return lineCount; }
    const ShapedGlyph& EllipsisGlyph() const { return ellipsisGlyph; }
    std::optional<Vec2> EllipsisOrigin() const { return ellipsisOrigin; }

    /// The character whose box holds the point, or -1.
    int CharacterAt(Vec2 point) const;

    /// The gap between characters that is nearest to the point, from 0 to the length of the text.
    int CaretAt(Vec2 point) const;

private:
    /// Lengths are in ems.
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0.0f; ///< Without trailing blanks.
        float scale = 1.0f;
        bool breaksWord = false;
        // The characters that an ellipsis in the middle stands for, none where cutEnd is 0.
        int cutBegin = 0;
        int cutEnd = 0;
    };

    int Length() const { return static_cast<int>(text.characters.size()); }
    void ShapeRun(const FontFace* face, int begin, int end);

    std::vector<Line> BreakLines(float width) const;
    Line NextLine(int begin, float width) const;
    Line MakeLine(int begin, int end) const;
    Vec2 SizeOf(std::span<const Line> lines, float lineSpacing) const;
    bool Fits(const TextFrame& frame, float fontSize) const;

    /// Where the ellipsis stands, if it cuts the text.
    std::optional<int> Truncate(std::vector<Line>& lines, const TextFrame& frame) const;
    void CutInMiddle(Line& line, float width) const;
    void Place(const Line& line, int lineIndex, Vec2 topLeft, float fontSize);

    RichText text;
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> advances;
    std::vector<char> breaks;
    ShapedGlyph ellipsisGlyph;
    float ascent = 1.0f;
    float lineHeight = 1.25f;

    std::vector<PlacedCharacter> characters;
    std::optional<Vec2> ellipsisOrigin;
    int lineCount = 0;
};

} // namespace Engine
