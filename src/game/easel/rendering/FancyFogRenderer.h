#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/effects/PostProcessVolume.h"
#include "engine/graphics/pipeline/RendererConfig.h"

namespace Marovane::Easel {

/// The place of a full-screen material in a renderer. It draws nothing.
class DrawFullscreenFeature : public RenderFeature {
public:
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterOpaques;
    Ref<Material> blitMaterial;

    static void Describe(TypeBuilder<DrawFullscreenFeature>& type);

    RenderPassEvent PassEvent() const override { return renderPassEvent; }
    void Record(CommandBuffer& commands, const RenderContext& context) const override;
};

class FancyFogVolume final : public VolumeEffect {
public:
    bool enabled = false;
    float fogStrength = 0.0f;
    float fogOffset = 0.0f;
    Color baseColor{0, 0, 0, 0};
    Color depthColor{0, 0, 0, 0};
    Ref<Texture> fogTexture;
    float fogTextureMin = 0.0f;
    float fogSpeed = 0.0f;
    Color sideFogColor{0, 0, 0, 0};
    float sideFogSpread = 0.0f;
    float sideFogRotation = 0.0f;

    static void Describe(TypeBuilder<FancyFogVolume>& type);

    void BlendTowards(const FancyFogVolume& other, float weight);
};

/// Keeps its own copy of the material in step with the fog of the volumes.
class FancyFogRenderer final : public DrawFullscreenFeature {
public:
    void OnLoaded() override { fogMaterial = blitMaterial ? blitMaterial->Clone() : nullptr; }
    void Record(CommandBuffer& commands, const RenderContext& context) const override;

    /// The copy of the blit material that the fog is given to; none without a blit material.
    const Material* FogMaterial() const { return fogMaterial.get(); }

private:
    std::shared_ptr<Material> fogMaterial;
};

} // namespace Marovane::Easel
