#include "game/easel/rendering/RenderBlurredBackground.h"

#include "engine/base/Global.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Easel {

namespace {

struct Background {
    std::weak_ptr<const Texture> picture;
    bool isSettled = false;
    /// The settled picture as the view shows it, its sRGB bytes held as they are, so that showing it again
    /// converts nothing.
    std::shared_ptr<RenderTexture> enlarged;
};

/// Draws the picture over the view once, at the view's size, and keeps the bytes.
void Enlarge(Background& background, const Ref<Texture>& picture, const Ref<Material>& material, Vec2i size) {
    const PropertyId drawn("_EnlargedBackground");

    background.enlarged = std::make_shared<RenderTexture>(TextureDescription{
        .width = size.x, .height = size.y, .format = TextureFormat::Rgba8, .filter = TextureFilter::Nearest});
    CommandBuffer commands("Kept background");
    commands.GetTemporary(drawn, {.width = size.x, .height = size.y, .format = TextureFormat::SrgbRgba8});
    commands.Blit(picture, drawn, material);
    commands.CopyTexture(drawn, background.enlarged);
    commands.ReleaseTemporary(drawn);
    Graphics::Execute(commands);
}

} // namespace

void RenderBlurredBackground::Begin(const Ref<Texture>& background) {
    Global<Background>() = {.picture = background};
}

void RenderBlurredBackground::Settle() {
    Global<Background>().isSettled = true;
}

void RenderBlurredBackground::Clear() {
    Global<Background>() = {};
}

bool RenderBlurredBackground::IsKeepingEnlarged() {
    return Global<Background>().enlarged != nullptr;
}

void RenderBlurredBackgroundFeature::Describe(TypeBuilder<RenderBlurredBackgroundFeature>& type) {
    type.Base<RenderFeature>();
    type.Field("shader", &RenderBlurredBackgroundFeature::shader).Required();
    type.Field("renderPassEvent", &RenderBlurredBackgroundFeature::renderPassEvent);
}

void RenderBlurredBackgroundFeature::Record(CommandBuffer& commands, const RenderContext& context) const {
    Background& background = Global<Background>();
    const Ref<Texture> picture = background.picture.lock();
    if (!picture)
        return;

    // Enlarging the picture costs little; decoding and encoding each of the view's pixels on the way costs most
    // of a still frame, so a picture that no longer changes is enlarged once for each size of the view.
    const Vec2i size = context.camera.PixelSize();
    if (!background.isSettled)
        return commands.Blit(picture, {}, material);
    if (!background.enlarged || background.enlarged->Size() != size)
        Enlarge(background, picture, material, size);
    commands.WriteBytes(background.enlarged);
}

} // namespace Marovane::Easel
