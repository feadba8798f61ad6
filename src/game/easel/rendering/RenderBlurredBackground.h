#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/pipeline/RendererConfig.h"

namespace Marovane::Easel {

/// Names the picture that stands in for the town. It is not kept alive, and may be changed while it is shown.
namespace RenderBlurredBackground {

void Begin(const Ref<Texture>& background);
/// Says that the picture named last will not change again.
void Settle();
void Clear();

/// Whether the settled picture is kept enlarged to the view's size, as it is while it is shown.
bool IsKeepingEnlarged();

} // namespace RenderBlurredBackground

/// Covers the view with that picture. It belongs on the renderer that the camera uses behind a full screen.
class RenderBlurredBackgroundFeature final : public RenderFeature {
public:
    Ref<Shader> shader; ///< Its pass 0 draws `_MainTex`.
    RenderPassEvent renderPassEvent = RenderPassEvent::BeforeOpaques;

    static void Describe(TypeBuilder<RenderBlurredBackgroundFeature>& type);

    void OnLoaded() override { material = std::make_shared<Material>(shader); }
    RenderPassEvent PassEvent() const override { return renderPassEvent; }
    void Record(CommandBuffer& commands, const RenderContext& context) const override;

private:
    Ref<Material> material;
};

} // namespace Marovane::Easel
