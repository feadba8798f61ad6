/*
 * Hands the fog of the volumes to a full-screen material. FancyFogRenderer::Record reads the fog
 * from the context and writes it into fogMaterial, the clone made in OnLoaded, so the blit
 * material itself keeps its values. It ends in DrawFullscreenFeature::Record, which records no
 * commands and only warns when the blit material is missing. A new fog value needs a property id
 * and a place in Describe, BlendTowards and Record.
 */
#include "game/easel/rendering/FancyFogRenderer.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Easel {
namespace {

// The fog's values, set on the material each frame.
const PropertyId FogStrengthId{"_FogStrength"};
const PropertyId FogOffsetId{"_FogOffset"};
const PropertyId BaseColorId{"_BaseColor"};
const PropertyId DepthColorId{"_DepthColor"};
const PropertyId FogTextureId{"_FogTexture"};
const PropertyId TextureMinId{"_TextureMin"};
const PropertyId FogSpeedId{"_FogSpeed"};
const PropertyId SideFogColorId{"_SideFogColor"};
const PropertyId SideFogSpreadId{"_SideFogSpread"};
const PropertyId SideFogRotationId{"_SideFogRotation"};

} // namespace

void DrawFullscreenFeature::Describe(TypeBuilder<DrawFullscreenFeature>& type) {
    type.Base<RenderFeature>();
    type.Field("renderPassEvent", &DrawFullscreenFeature::renderPassEvent);
    type.Field("blitMaterial", &DrawFullscreenFeature::blitMaterial);
}

// The parameters are unnamed because nothing is recorded. The warning comes again at each call for
// as long as the material is missing.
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

    // A flag and a texture have no halfway value, so they are taken over whole at any weight above
    // zero. At a weight of 0.25, a fogStrength going from 0 to 0.8 becomes 0.2, while the texture
    // is already the other's.
    enabled = other.enabled;
    fogTexture = other.fogTexture;

    using Fog = FancyFogVolume;
    // Pointers to members let one statement blend all the floats. Such a list can hold only one
    // type, hence the second loop for the colours.
    for (const auto number : {&Fog::fogStrength, &Fog::fogOffset, &Fog::fogTextureMin, &Fog::fogSpeed,
                              &Fog::sideFogSpread, &Fog::sideFogRotation})
        this->*number = Lerp(this->*number, other.*number, weight);
    for (const auto color : {&Fog::baseColor, &Fog::depthColor, &Fog::sideFogColor})
        this->*color = Lerp(this->*color, other.*color, weight);
}

void FancyFogRenderer::Record(CommandBuffer& commands, const RenderContext& context) const {
    const auto fog = context.volumes.Get<FancyFogVolume>();
    // Returns before the base call too, so a missing material is not reported while the fog is
    // off.
    if (!fog.enabled)
        return;

    // Null if there was no blit material in OnLoaded. The method is const, but the material
    // pointed to is not, so it can be written here.
    if (fogMaterial) {
        fogMaterial->SetFloat(FogStrengthId, fog.fogStrength);
        fogMaterial->SetFloat(FogOffsetId, fog.fogOffset);
        fogMaterial->SetColor(BaseColorId, fog.baseColor);
        fogMaterial->SetColor(DepthColorId, fog.depthColor);
        fogMaterial->SetTexture(FogTextureId, fog.fogTexture);
        fogMaterial->SetFloat(TextureMinId, fog.fogTextureMin);
        fogMaterial->SetFloat(FogSpeedId, fog.fogSpeed);
        fogMaterial->SetColor(SideFogColorId, fog.sideFogColor);
        fogMaterial->SetFloat(SideFogSpreadId, fog.sideFogSpread);
        fogMaterial->SetFloat(SideFogRotationId, fog.sideFogRotation);
    }

    // Stands outside the check above, so that a missing blit material is still reported.
    DrawFullscreenFeature::Record(commands, context);
}

} // namespace Marovane::Easel
