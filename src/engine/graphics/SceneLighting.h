#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// The sky, fill light and haze of a scene. The one enabled last counts; with none, the defaults do.
class SceneLighting : public Component {
public:
    struct Settings {
        Color ambientColor{0.72f, 0.76f, 0.86f};
        Color groundColor{0.62f, 0.54f,
                          0.45f}; ///< Tints the sunlight that undersides and walls get from below.

        /// Also gives the haze its colour and says whether the lamps glow: see Sky.shader.
        /// Without one, cameras show their background colour and there is no haze.
        Ref<Material> sky;
        float hazeStart = 20;
        float hazeDensity = 0.006f; ///< Per unit beyond the start.
        float shadowDistance = 50;  ///< From the camera. The shorter, the crisper.

        static void Describe(TypeBuilder<Settings>& type);
    };

    Settings settings;

    static void Describe(TypeBuilder<SceneLighting>& type);

    /// The settings that count now. Changes go with the scene that they belong to.
    static Settings& Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
