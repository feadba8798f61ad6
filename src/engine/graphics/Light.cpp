/*
 * Enabled lights stand in a shared list, which OnEnable and OnDisable keep up to date and which
 * every query here walks. Describe binds the fields to the names that authored data uses.
 */
#include "engine/graphics/Light.h"

#include "engine/graphics/EnabledList.h"

namespace Engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("type", &Light::type);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("indirectIntensity", &Light::indirectIntensity);
    type.Field("range", &Light::range);
    type.Field("spotAngle", &Light::spotAngle).Range(0.0f, 179.0f);
    type.Field("innerSpotAngle", &Light::innerSpotAngle).Range(0.0f, 179.0f);
    type.Field("castsShadows", &Light::castsShadows);
    type.Field("cullingMask", &Light::cullingMask);
    type.Field("renderingLayerMask", &Light::renderingLayerMask);
}

std::span<Light* const> Light::All() {
    return EnabledList<Light>::All();
}

Light* Light::Sun(int layer, std::uint32_t renderingLayers) {
    Light* brightest = nullptr;
    for (Light* light : All()) {
        // The comparison is strict, so of equally intense lights the one enabled first wins:
        // intensities 1, 2, 2 give the second. Colour plays no part.
        if (light->type == LightType::Directional && light->Reaches(layer, renderingLayers) &&
            (!brightest || light->intensity > brightest->intensity))
            brightest = light;
    }
    return brightest;
}

bool Light::Reaches(int layer, std::uint32_t renderingLayers) const {
    // One shared bit of the rendering layers is enough, but the culling mask must hold the layer
    // as well.
    return cullingMask.Contains(layer) && (renderingLayerMask & renderingLayers) != 0;
}

void Light::OnEnable() {
    EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
    EnabledList<Light>::Remove(this);
}

} // namespace Engine
