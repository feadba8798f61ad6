#pragma once

#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace Engine {

enum class LightType { Directional, Point, Spot };

/// Shines along its transform's +z. A renderer is lit by the brightest directional light that reaches its
/// layer, and by the few lamps (point and spot lights) nearest to the camera. Only the sun casts shadows.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1;
    float indirectIntensity = 1; ///< Scales the light that the ground throws back from a directional light.
    float range = 8;
    float spotAngle = 40;      ///< The whole cone, in degrees.
    float innerSpotAngle = 25; ///< The cone of full brightness.
    bool castsShadows = true;
    LayerMask cullingMask = LayerMask::All();
    std::uint32_t renderingLayerMask = ~0u;

    static void Describe(TypeBuilder<Light>& type);

    /// The enabled lights, in the order in which they were enabled.
    static std::span<Light* const> All();

    /// The brightest enabled directional light that reaches a layer, by default the world's, or none.
    static Light* Sun(int layer = Layers::standard, std::uint32_t renderingLayers = ~0u);

    bool Reaches(int layer, std::uint32_t renderingLayers) const;

    /// Linear, with the intensity in it.
    Vec3 Radiance() const { return color.Linear().Rgb() * intensity; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
