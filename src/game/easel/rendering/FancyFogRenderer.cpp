#include "game/easel/rendering/FancyFogRenderer.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Easel {

void DrawFullscreenFeature::Describe(TypeBuilder<DrawFullscreenFeature>& type) {
    type.Base<RenderFeature>();
    type.Field("renderPassEvent", &DrawFullscreenFeature::renderPassEvent);
    type.Field("blitMaterial", &DrawFullscreenFeature::blitMaterial);
}

void DrawFullscreenFeature::Record(CommandBuffer&, const RenderContext&) const {
    if (!blitMaterial) {
        Log::Warning(
            "Missing Blit Material. {} blit pass will not execute. Check for missing reference in the "
            "assigned renderer.",
            Name());
    }
}

void FancyFogVolume::Describe(TypeBuilder<FancyFogVolume>& type) {
    type.Field("enabled", &FancyFogVolume::enabled);
    type.Field("fogStrength", &FancyFogVolume::fogStrength);
    type.Field("fogOffset", &FancyFogVolume::fogOffset);
    type.Field("baseColor", &FancyFogVolume::baseColor);
    type.Field("depthColor", &FancyFogVolume::depthColor);
    type.Field("fogTexture", &FancyFogVolume::fogTexture);
    type.Field("fogTextureMin", &FancyFogVolume::fogTextureMin);
    type.Field("fogSpeed", &FancyFogVolume::fogSpeed);
    type.Field("sideFogColor", &FancyFogVolume::sideFogColor);
    type.Field("sideFogSpread", &FancyFogVolume::sideFogSpread);
    type.Field("sideFogRotation", &FancyFogVolume::sideFogRotation);
}

void FancyFogVolume::BlendTowards(const FancyFogVolume& other, float weight) {
    if (weight <= 0.0f)
        return;

    enabled = other.enabled;
    fogTexture = other.fogTexture;

    using Fog = FancyFogVolume;
    for (const auto number : {&Fog::fogStrength, &Fog::fogOffset, &Fog::fogTextureMin, &Fog::fogSpeed,
                              &Fog::sideFogSpread, &Fog::sideFogRotation})
        this->*number = Lerp(this->*number, other.*number, weight);
    for (const auto color : {&Fog::baseColor, &Fog::depthColor, &Fog::sideFogColor})
        this->*color = Lerp(this->*color, other.*color, weight);
}

void FancyFogRenderer::Record(CommandBuffer& commands, const RenderContext& context) const {
    const auto fog = context.volumes.Get<FancyFogVolume>();
    if (!fog.enabled)
        return;

    if (fogMaterial) {
        fogMaterial->SetFloat("_FogStrength", fog.fogStrength);
        fogMaterial->SetFloat("_FogOffset", fog.fogOffset);
        fogMaterial->SetColor("_BaseColor", fog.baseColor);
        fogMaterial->SetColor("_DepthColor", fog.depthColor);
        fogMaterial->SetTexture("_FogTexture", fog.fogTexture);
        fogMaterial->SetFloat("_TextureMin", fog.fogTextureMin);
        fogMaterial->SetFloat("_FogSpeed", fog.fogSpeed);
        fogMaterial->SetColor("_SideFogColor", fog.sideFogColor);
        fogMaterial->SetFloat("_SideFogSpread", fog.sideFogSpread);
        fogMaterial->SetFloat("_SideFogRotation", fog.sideFogRotation);
    }

    DrawFullscreenFeature::Record(commands, context);
}

} // namespace Marovane::Easel
