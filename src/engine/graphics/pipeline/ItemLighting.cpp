/*
 * Works out, camera by camera and then draw by draw, which lights reach an item, and turns them
 * into uniforms and keywords. BeginCamera must come first: it gathers the lamps in view and clears
 * both the sun and the shadow caster, so a caster has to be set after it. Choose then fills the
 * shared values and keywords for one item, to be used before the next item overwrites them. The
 * sun goes into the global properties instead, and is written again only when it changes.
 */
#include "engine/graphics/pipeline/ItemLighting.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/LightProbeGroup.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/graphics/pipeline/Frustum.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

// The two sizes that Lighting.glsl has for its array of lamps.
constexpr int fewLamps = 4;
constexpr int manyLamps = 8;

} // namespace

void ItemLighting::BeginCamera(const Camera& camera, const Mat4& viewProjection) {
    const Frustum frustum(viewProjection);
    lamps.clear();
    for (const Light* light : Light::All()) {
        if (light->type == LightType::Directional || light->intensity <= 0 || light->range <= 0)
            continue;

        const Lamp lamp = LampOf(*light, camera.GetTransform().Position());
        // The lamp is tested as a cube that reaches its range along each axis. Inserting at the
        // upper bound keeps the list sorted from the camera outwards, which ChooseLamps relies on
        // when it stops at the quality limit.
        if (frustum.Overlaps({lamp.position, Vec3(light->range)}))
            lamps.insert(std::ranges::upper_bound(lamps, lamp.distanceToCamera, {}, &Lamp::distanceToCamera),
                         lamp);
    }

    // An empty optional differs even from a null light, so the camera's first SetSun writes the
    // globals whether or not there is a sun.
    sun.reset();
    shadowCaster = nullptr;
    PublishEnvironment();
}

ItemLighting::Lamp ItemLighting::LampOf(const Light& light, Vec3 eye) {
    // The cone's falloff is cosine * slope + offset, which is 1 everywhere for a point light.
    float slope = 0;
    float offset = 1;
    if (light.type == LightType::Spot) {
        const float outer = std::cos(light.spotAngle * degreesToRadians / 2);
        const float inner = std::cos(light.innerSpotAngle * degreesToRadians / 2);
        // A spot of 60 degrees with an inner angle of 30 has cosines of about 0.866 and 0.966, so
        // the slope is about 10 and the offset about -8.66: the falloff is 0 at the outer edge and
        // 1 at the inner. The lower bound avoids a division by zero where both angles are equal.
        slope = 1 / std::max(inner - outer, 0.001f);
        offset = -outer * slope;
    }

    const Vec3 position = light.GetTransform().Position();
    return {&light,
            position,
            glm::distance(position, eye),
            {Vec4(position, 1 / (light.range * light.range)), Vec4(light.Radiance(), offset),
             Vec4(light.GetTransform().Forward() * slope, 0)}};
}

void ItemLighting::PublishEnvironment() {
    static const PropertyId ambientId = "_AmbientColor";
    static const PropertyId hazeId = "_Haze";
    static const PropertyId hazeColorId = "_HazeColor";
    static const PropertyId lampGlowId = "_LampGlow";

    const SceneLighting::Settings& scene = SceneLighting::Current();
    const Material* sky = scene.sky.get();
    PropertyBlock& globals = Graphics::Globals();
    globals.SetColor(ambientId, scene.ambientColor);
    globals.SetVector(hazeId, {scene.hazeStart, sky ? scene.hazeDensity : 0, 0, 0});
    globals.SetColor(hazeColorId, sky ? sky->GetColor(hazeColorId) : Color::black);
    globals.SetFloat(lampGlowId, sky ? sky->GetFloat(lampGlowId) : 0);
}

void ItemLighting::Choose(const DrawItem& item) {
    static const PropertyId shadows = "SHADOWS";
    static const PropertyId softShadows = "SOFT_SHADOWS";

    keywords.clear();
    SetSun(Light::Sun(item.layer, item.renderer->renderingLayerMask));
    // The shadow map belongs to one light, so an item lit by another sun must not sample it.
    if (shadowCaster && sun == shadowCaster && item.renderer->receivesShadows) {
        keywords.push_back(shadows);
        if (Quality::Current().hasSoftShadows)
            keywords.push_back(softShadows);
    }
    ChooseLamps(item);
    ChooseFill(item);
}

void ItemLighting::ChooseFill(const DrawItem& item) {
    static const PropertyId ambientId = "_AmbientColor";

    // Always written, since the values are shared by every draw.
    std::optional<Color> fill;
    // An anchor replaces the centre of the item's bounds as the place to sample. Without blending,
    // or where the probes give no colour, the scene's ambient colour is used.
    if (item.renderer->lightProbeUsage == LightProbeUsage::BlendProbes) {
        const Transform* anchor = item.renderer->lightAnchor.Get();
        fill = LightProbeGroup::AmbientAt(anchor ? anchor->Position() : item.bounds.center);
    }
    values.SetColor(ambientId, fill.value_or(SceneLighting::Current().ambientColor));
}

void ItemLighting::ChooseSunOnly() {
    keywords.clear();
    SetSun(Light::Sun());
}

void ItemLighting::SetSun(const Light* light) {
    static const PropertyId directionId = "_SunDirection";
    static const PropertyId colorId = "_SunColor";
    static const PropertyId bounceId = "_BounceColor";

    // Consecutive items under the same sun skip the writes below.
    if (std::exchange(sun, light) == light)
        return;

    const Vec3 radiance = light ? light->Radiance() : Vec3(0);
    const Vec3 ground = SceneLighting::Current().groundColor.Linear().Rgb();
    PropertyBlock& globals = Graphics::Globals();
    globals.SetVector(directionId, {light ? -light->GetTransform().Forward() : Axis::up, 0});
    globals.SetVector(colorId, {radiance, 1});
    globals.SetVector(bounceId, {radiance * ground * (light ? light->indirectIntensity : 0), 1});
}

void ItemLighting::ChooseLamps(const DrawItem& item) {
    static const PropertyId lampsKeyword = "LAMPS";
    static const PropertyId manyLampsKeyword = "MANY_LAMPS";
    static const PropertyId lampsId = "_Lamps";

    int count = 0;
    lampVectors.clear();
    for (const Lamp& lamp : lamps) {
        const Transform* anchor = item.renderer->lightAnchor.Get();
        // The gap is zero for a lamp inside the bounds, unless an anchor stands in for them.
        const Vec3 nearest = anchor ? anchor->Position() : item.bounds.ClosestPoint(lamp.position);
        const float gap = glm::distance(nearest, lamp.position);
        if (gap >= lamp.light->range || !lamp.light->Reaches(item.layer, item.renderer->renderingLayerMask))
            continue;

        lampVectors.insert(lampVectors.end(), lamp.vectors.begin(), lamp.vectors.end());
        // Over the limit, the lamps kept are those nearest to the camera, not to the item.
        if (++count == Quality::Current().maxLamps)
            break;
    }

    if (count == 0)
        return;

    keywords.push_back(lampsKeyword);
    if (count > fewLamps)
        keywords.push_back(manyLampsKeyword);
    // The array is padded to the size that its keyword selects: 5 lamps fill 15 vectors, and 9
    // zero vectors, with no radiance, bring it to 24.
    lampVectors.resize(vectorsPerLamp * (count > fewLamps ? manyLamps : fewLamps), Vec4(0));
    values.SetVectorArray(lampsId, lampVectors);
}

} // namespace Engine
