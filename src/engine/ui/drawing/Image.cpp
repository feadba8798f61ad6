/*
 * Turns a texture or sprite into quads for UiGeometry. RawImage::Build compares the rectangle with
 * NaturalSize and then shrinks either the drawn area or the texture part, depending on the fit.
 * Image::Build cuts the picture into nine cells, and hands over to RawImage::Build when there is
 * no picture or no slices. NaturalSize also feeds the preferred sizes, so a new texture marks the
 * layout dirty.
 */
#include "engine/ui/drawing/Image.h"

namespace Engine {

namespace {

Rect ScaledAboutCenter(const Rect& area, Vec2 scale) {
    const Vec2 half = area.Size() * scale / 2.0f;
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

} // namespace

void RawImage::SetTexture(Ref<Texture> value) {
    if (Change(texture, std::move(value)))
        GetRect().MarkLayoutDirty();
}

float RawImage::PreferredHeight(float width) {
    const Vec2 natural = NaturalSize();
    return natural.x > 0.0f ? width * natural.y / natural.x : 0.0f;
}

Vec2 RawImage::NaturalSize() const {
    if (!texture)
        return Vec2(0.0f);

    const auto* sprite = dynamic_cast<const Sprite*>(texture.get());
    // A mirrored uvRect has a negative size, and the absolute value keeps the natural size
    // positive.
    return Vec2(sprite ? sprite->NaturalSize() : texture->Size()) * glm::abs(uvRect.Size());
}

void RawImage::Build(UiGeometry& geometry) {
    Rect area = GetRect().LocalRect();
    Rect uv = uvRect;
    // Without a texture the natural size is zero, and the division gives an infinite or undefined
    // scale, which the next test turns away.
    const Vec2 scale = area.Size() / NaturalSize();
    if (!IsFinite(scale) || scale.x <= 0.0f || scale.y <= 0.0f)
        return;

    // A 200 by 100 picture in a 100 by 100 area has scale (0.5, 1). Contain multiplies the area by
    // (1, 0.5) and draws 100 by 50; Cover keeps the area and shows the middle half of the
    // picture's width.
    if (fit == PictureFit::Contain)
        area = ScaledAboutCenter(area, std::min(scale.x, scale.y) / scale);
    else if (fit == PictureFit::Cover)
        uv = ScaledAboutCenter(uv, scale / std::max(scale.x, scale.y));
    geometry.AddQuad(area, uv, {.color = color, .box = {.area = area, .radius = radius}});
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::texture).Shorthand();
    type.Field("uvRect", &RawImage::uvRect);
    type.Field("fit", &RawImage::fit);
    type.Field("radius", &RawImage::radius);
}

void Image::Build(UiGeometry& geometry) {
    if (!Picture() || slices.Total() == Vec2(0.0f)) {
        RawImage::Build(geometry);
        return;
    }

    // In a rectangle too small for them, the corners shrink together.
    const Rect area = GetRect().LocalRect();
    // The lower bound of 1 avoids dividing by zero on an axis without slices. Slices totalling 40
    // in a width of 20 give 0.5, and the one factor serves both axes, so corners keep their
    // proportions.
    const Vec2 room = area.Size() / glm::max(slices.Total(), 1.0f);
    const float shrink = std::min({room.x, room.y, 1.0f});
    const std::array lines = {area.Min(), area.Min() + slices.BottomLeft() * shrink,
                              area.Max() - slices.TopRight() * shrink, area.Max()};
    // These cuts are not shrunk: a smaller corner still shows its whole part of the picture.
    const std::array uvs = {Vec2(0.0f), slices.BottomLeft() / NaturalSize(),
                            1.0f - slices.TopRight() / NaturalSize(), Vec2(1.0f)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cellOf = [&](const std::array<Vec2, 4>& cuts) {
                return Rect::FromMinMax({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            };
            // Cells without width or height, as where a slice is zero, are dropped by AddQuad.
            geometry.AddQuad(cellOf(lines), cellOf(uvs), {.color = color});
        }
    }
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<RawImage>();
    type.Field("slices", &Image::slices);
}

} // namespace Engine
