#include "game/easel/rendering/RenderBlurredBackground.h"

#include "engine/base/Global.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Easel {

namespace {

struct Background {
    std::weak_ptr<const Texture> picture;
};

} // namespace

void RenderBlurredBackground::Begin(const Ref<Texture>& background) {
    Global<Background>().picture = background;
}

void RenderBlurredBackground::Clear() {
    Global<Background>().picture.reset();
}

void RenderBlurredBackgroundFeature::Describe(TypeBuilder<RenderBlurredBackgroundFeature>& type) {
    type.Base<RenderFeature>();
    type.Field("shader", &RenderBlurredBackgroundFeature::shader).Required();
    type.Field("renderPassEvent", &RenderBlurredBackgroundFeature::renderPassEvent);
}

void RenderBlurredBackgroundFeature::Record(CommandBuffer& commands, const RenderContext&) const {
    if (const Ref<Texture> picture = Global<Background>().picture.lock())
        commands.Blit(picture, {}, material);
}

} // namespace Marovane::Easel
