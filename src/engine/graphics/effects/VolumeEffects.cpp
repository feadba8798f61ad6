/*
 * Blends each kind of effect one volume at a time, with the running result in this object and the
 * next volume's settings in other.
 */
#include "engine/graphics/effects/VolumeEffects.h"

namespace Engine {

void ColorAdjustments::Describe(TypeBuilder<ColorAdjustments>& type) {
    type.Field("exposure", &ColorAdjustments::exposure).Range(-8.0f, 8.0f);
    type.Field("contrast", &ColorAdjustments::contrast).Range(0.0f, 4.0f);
    type.Field("saturation", &ColorAdjustments::saturation).Range(0.0f, 4.0f);
    type.Field("tint", &ColorAdjustments::tint);
}

// Later volumes pull on what earlier ones left: exposure 0 towards 2 at weight 0.5 gives 1, then
// towards 4 at 0.25 gives 1.75.
void ColorAdjustments::BlendTowards(const ColorAdjustments& other, float weight) {
    exposure = Lerp(exposure, other.exposure, weight);
    contrast = Lerp(contrast, other.contrast, weight);
    saturation = Lerp(saturation, other.saturation, weight);
    tint = Lerp(tint, other.tint, weight);
}

void Vignette::Describe(TypeBuilder<Vignette>& type) {
    type.Field("intensity", &Vignette::intensity).Range(0.0f, 1.0f);
    type.Field("color", &Vignette::color);
}

void Vignette::BlendTowards(const Vignette& other, float weight) {
    // What has no strength yet has no say in the colour, or a fade would start from black.
    color = Lerp(color, other.color, intensity > 0 ? weight : 1.0f);
    // Comes last, because the colour above depends on the intensity from before this blend.
    intensity = Lerp(intensity, other.intensity, weight);
}

void DepthOfField::Describe(TypeBuilder<DepthOfField>& type) {
    type.Field("strength", &DepthOfField::strength).Range(0.0f, 1.0f);
    type.Field("focusDistance", &DepthOfField::focusDistance);
    type.Field("focusRange", &DepthOfField::focusRange).Range(0.01f, 1000.0f);
}

void DepthOfField::BlendTowards(const DepthOfField& other, float weight) {
    // While strength is 0 the focus is taken whole. Towards distance 2 and strength 1 at weight
    // 0.1, distance goes from 10 straight to 2 while strength only reaches 0.1; otherwise the
    // focus would sweep as the blur fades in.
    const float focusWeight = strength > 0 ? weight : 1.0f;
    focusDistance = Lerp(focusDistance, other.focusDistance, focusWeight);
    focusRange = Lerp(focusRange, other.focusRange, focusWeight);
    strength = Lerp(strength, other.strength, weight);
}

} // namespace Engine
