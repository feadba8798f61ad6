#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/pipeline/DrawList.h"

namespace Engine {

/// Picks the lights for each draw, and holds the uniforms and keywords that Lighting.glsl takes them as.
class ItemLighting {
public:
    /// Gathers the lamps that a camera can see, and sets the globals that are the same for all its draws.
    void BeginCamera(const Camera& camera, const Mat4& viewProjection);

    /// The light whose shadow map is current, or none.
    void SetShadowCaster(const Light* light) { shadowCaster = light; }

    void Choose(const DrawItem& item);

    /// The world's sun alone, for the sky and for custom passes.
    void ChooseSunOnly();

    const PropertyBlock& Values() const { return values; }
    std::span<const PropertyId> Keywords() const { return keywords; }

private:
    static constexpr std::size_t vectorsPerLamp = 3;

    struct Lamp {
        const Light* light;
        Vec3 position;
        float distanceToCamera;
        std::array<Vec4, vectorsPerLamp> vectors;
    };

    static Lamp LampOf(const Light& light, Vec3 eye);
    static void PublishEnvironment();
    void SetSun(const Light* light);
    void ChooseLamps(const DrawItem& item);
    void ChooseFill(const DrawItem& item);

    std::vector<Lamp> lamps;
    const Light* shadowCaster = nullptr;
    std::optional<const Light*> sun;

    std::vector<Vec4> lampVectors;
    PropertyBlock values;
    std::vector<PropertyId> keywords;
};

} // namespace Engine
