/*
 * Rasterizes glyphs and icons on first request, turns them into distance fields and packs these
 * into one texture. Glyph and Icon look in their maps first; on a miss, Add makes the field and
 * Store copies it into the texels. The texture sees the additions only when Upload sends the
 * changed rows. When no shelf is left, Store empties everything through StartAfresh, so any
 * request for a new shape can void earlier entries and raise the generation.
 */
#include "engine/ui/drawing/ShapeAtlas.h"

namespace Engine {

namespace {

constexpr int glyphPixels = ShapeAtlas::texelsPerEm * DistanceField::oversampling;
constexpr int iconPixels = 72 * DistanceField::oversampling;
// Tied to solidUv, which points at texel coordinate 2, the middle of this block. Filtering there
// mixes texels 1 and 2, both full.
constexpr int solidSide = 4;

} // namespace

Rect ShapeAtlas::Entry::Placed(Vec2 origin, float size) const {
    return Rect::FromMinMax(origin + area.Min() * size, origin + area.Max() * size);
}

ShapeAtlas::ShapeAtlas()
    : texture(std::make_shared<Texture>(
          TextureDescription{.width = side, .height = side, .format = TextureFormat::R8})) {
    // The callback reads the texels through `this`, so the atlas must stay where it is and the
    // destructor has to detach it.
    texture->SetSource([this] { return texels; });
    StartAfresh();
}

ShapeAtlas::~ShapeAtlas() {
    // Whoever still holds the texture keeps what it shows.
    if (texture.use_count() > 1)
        texture->SetSource(nullptr);
}

ShapeAtlas::Entry ShapeAtlas::Glyph(const ShapedGlyph& glyph) {
    const std::pair key(glyph.face, glyph.index);
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;

    const GlyphCoverage coverage = glyph.face->Rasterize(glyph.index, glyphPixels);
    const Entry entry = Add(coverage.image, coverage.bearing, glyphPixels);
    // Add may have cleared the map, so the entry is put in by key afterwards and no iterator is
    // carried across the call.
    return glyphs[key] = entry;
}

ShapeAtlas::Entry ShapeAtlas::Icon(const Ref<Sprite>& picture) {
    if (const auto found = icons.find(picture); found != icons.end())
        return found->second;

    const Bitmap bitmap = picture->Rasterize(Vec2i(iconPixels));
    GrayImage coverage{.width = bitmap.Width(), .height = bitmap.Height()};
    for (const Color32 pixel : bitmap.Pixels())
        coverage.pixels.push_back(pixel.a);

    // Centres the bitmap in the square: one that is half as high as the square starts a quarter of
    // the way up. The key in the map keeps the picture alive until the atlas starts afresh.
    const Entry entry = Add(coverage, Vec2(iconPixels - bitmap.Size()) / 2.0f, iconPixels);
    return icons[picture] = entry;
}

void ShapeAtlas::Upload() {
    if (const auto firstRow = std::exchange(firstChangedRow, std::nullopt)) {
        // Reaches from the lowest changed row to the top of the current shelf. With a first row of
        // 40, a cursor at 100 and a shelf 60 high, that is 120 rows.
        const int rows = cursor.y + shelfHeight - *firstRow;
        texture->SetRows(*firstRow, std::span(texels).subspan(*firstRow * side, rows * side));
    }
}

void ShapeAtlas::StartAfresh() {
    ++generation;
    glyphs.clear();
    icons.clear();
    texels.assign(side * side, 0);
    cursor = {0, 0};
    shelfHeight = 0;
    firstChangedRow.reset();

    // Has to come first after the reset, because solidUv expects the block in the bottom left
    // corner. The cursor is back at zero by now, so this Store cannot start afresh again.
    Store({solidSide, solidSide, std::vector<std::uint8_t>(solidSide * solidSide, 255)});
}

ShapeAtlas::Entry ShapeAtlas::Add(const GrayImage& coverage, Vec2 bottomLeft, int pixelsPerUnit) {
    // A glyph without ink, such as a space, gets an empty entry and takes no room.
    if (coverage.pixels.empty())
        return {};

    const GrayImage field = DistanceField::FromCoverage(coverage);
    const Vec2 corner = Store(field);

    // Half a texel is left out all round, where filtering would reach into the neighbours.
    const Vec2 first(0.5f);
    const Vec2 last = Vec2(field.width, field.height) - 0.5f;
    const auto inUnits = [&](Vec2 texel) {
        // The field has a margin of `spread` texels, and each texel stands for `oversampling`
        // pixels of the raster. Taking off the margin first puts zero at the raster's own corner.
        const Vec2 pixel = (texel - float{DistanceField::spread}) * float{DistanceField::oversampling};
        return (bottomLeft + pixel) / static_cast<float>(pixelsPerUnit);
    };
    return {.uv = Rect::FromMinMax((corner + first) / float{side}, (corner + last) / float{side}),
            .area = Rect::FromMinMax(inUnits(first), inUnits(last))};
}

Vec2i ShapeAtlas::Store(const GrayImage& image) {
    // An image 60 wide at x = 2000 would end at 2060, beyond 2048, so it opens a new shelf on top
    // of the tallest image of the old one.
    if (cursor.x + image.width > side)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + image.height > side)
        StartAfresh();

    // Read only now, since both steps above may move the cursor.
    const Vec2i corner = cursor;
    for (int row = 0; row < image.height; ++row)
        std::copy_n(&image.pixels[row * image.width], image.width,
                    &texels[(corner.y + row) * side + corner.x]);

    cursor.x += image.width;
    shelfHeight = std::max(shelfHeight, image.height);
    // Keeps the earlier row if one is waiting: shelves only go up, so that one is the lowest.
    firstChangedRow = firstChangedRow.value_or(corner.y);
    return corner;
}

} // namespace Engine
