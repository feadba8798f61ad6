#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/text/FontFace.h"

#include <map>

namespace Engine {

/// The one texture that holds the distance fields of all glyphs and icons in use, each added when first
/// asked for. With one texture a whole screen is a single draw. Reach it through Global<ShapeAtlas>().
class ShapeAtlas {
public:
    static constexpr int side = 2048;
    static constexpr int texelsPerEm = 56;

    /// A place that is inside everywhere, for shapes that the shader works out by itself.
    static constexpr Rect solidUv{2.0f / side, 2.0f / side, 0.0f, 0.0f};

    struct Entry {
        Rect uv;
        Rect area; ///< With the field's margin. A glyph's is in ems from the pen; an icon fills the unit
                   ///< square.

        Rect Placed(Vec2 origin, float size) const;
    };

    ShapeAtlas();
    ShapeAtlas(const ShapeAtlas&) = delete;
    ShapeAtlas& operator=(const ShapeAtlas&) = delete;
    ~ShapeAtlas();

    Entry Glyph(const ShapedGlyph& glyph);

    /// Only the picture's alpha counts.
    Entry Icon(const Ref<Sprite>& picture);

    /// A full atlas starts afresh under the next number, and all entries handed out before are void.
    int Generation() const { return generation; }

    Ref<Texture> GetTexture() const { return texture; }

    /// Sends what has been added to the texture.
    void Upload();

private:
    void StartAfresh();
    Entry Add(const GrayImage& coverage, Vec2 bottomLeft, int pixelsPerUnit);
    Vec2i Store(const GrayImage& image);

    std::map<std::pair<const FontFace*, std::uint32_t>, Entry> glyphs;
    std::map<Ref<Sprite>, Entry> icons;
    int generation = 0;

    // Images are packed side by side on shelves, from the bottom up.
    Vec2i cursor{0};
    int shelfHeight = 0;

    /// The texture's source: it keeps no copy of its own.
    std::vector<std::uint8_t> texels;
    std::optional<int> firstChangedRow;
    std::shared_ptr<Texture> texture;
};

} // namespace Engine
