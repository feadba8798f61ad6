#pragma once

#include "engine/base/Math.h"
#include "engine/ui/text/DistanceField.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FontFace;

/// Lengths are in ems.
struct ShapedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t index = 0;
    int character = 0; ///< The place in the text of the character it draws.
    Vec2 offset{0.0f};
    float advance = 0.0f;
};

struct GlyphCoverage {
    GrayImage image;
    Vec2i bearing{0}; ///< From the pen to the image's bottom left corner, in pixels.
};

/// One installed font file. Faces are opened on first use and stay open. Main thread only.
class FontFace {
public:
    /// Looks through the user's and the system's font folders. Null when no such file can be read.
    static const FontFace* Find(const std::string& fileName);

    ~FontFace();

    bool HasGlyph(char32_t character) const;

    /// Above and below the baseline, in ems; both are positive.
    float Ascent() const;
    float Descent() const;

    /// Appends the glyphs of text[begin, end), left to right and without ligatures, so that a caret or a
    /// typewriter can stop at every letter. The figures of a number stand as far apart as the font's 0 stands
    /// from its neighbours, whatever room the font gives each one.
    void Shape(std::u32string_view text, int begin, int end, std::vector<ShapedGlyph>& glyphs) const;

    GlyphCoverage Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> handles);

    static std::unique_ptr<FontFace> Open(const std::string& path);

    /// Proportional figures may leave a wide gap beside one of them (the text font's 4 stands off a 5 by twice
    /// what a 0 does), so that a sum reads as two numbers: between two figures, each keeps the 0's side bearing.
    void SpaceFigures(std::u32string_view text, int begin, int end, std::span<ShapedGlyph> glyphs) const;
    float ToEms(long fontUnits) const;

    std::unique_ptr<Handles> handles;
};

} // namespace Engine
