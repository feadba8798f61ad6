#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/layout/Padding.h"

namespace Engine {

enum class PictureFit {
    Contain, ///< As large as fits, in its own proportions.
    Cover,   ///< Fills the rectangle, and loses what sticks out.
    Stretch,
};

/// Shows a texture, tinted by the colour. Without one it draws nothing.
class RawImage : public Graphic {
public:
    Ref<Texture> Picture() const override { return texture; }
    void SetTexture(Ref<Texture> value);

    /// The part of the texture that is shown.
    void SetUvRect(const Rect& value) { Change(uvRect, value); }

    float PreferredWidth() override { return NaturalSize().x; }
    float PreferredHeight(float width) override;

    static void Describe(TypeBuilder<RawImage>& type);

protected:
    void Build(UiGeometry& geometry) override;
    Vec2 NaturalSize() const;

private:
    Ref<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    PictureFit fit = PictureFit::Contain;
    float radius = 0.0f;
};

/// Shows a sprite. With `slices` it is cut in nine, and only its middle and its edges stretch.
class Image final : public RawImage {
public:
    Ref<Sprite> GetSprite() const { return std::dynamic_pointer_cast<const Sprite>(Picture()); }
    void SetSprite(Ref<Sprite> sprite) { SetTexture(std::move(sprite)); }

    static void Describe(TypeBuilder<Image>& type);

protected:
    void Build(UiGeometry& geometry) override;

private:
    Padding slices; ///< In the picture's pixels, each of which is drawn as one point.
};

} // namespace Engine
