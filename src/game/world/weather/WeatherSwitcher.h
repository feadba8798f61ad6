#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/contracts/world/IGameTime.h"
#include "game/contracts/world/IWeather.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::World {

/// The light and the air of one part of the day.
class WeatherSettings final : public IdentityAsset<WeatherId> {
public:
    Color sunColor = Color::grey;
    float sunIntensity = 0.0f;
    float sunIndirectIntensity = 0.0f;
    bool sunShadows = false;
    bool extraLights = false; ///< Switches the object of every lamp, but those tagged "UI_Spotlight".
    Color ambientColor = Color::grey;
    Ref<Material> skybox;
    std::vector<Handle<ParticleSystem>> particleSystems; ///< Templates.

    static void Describe(TypeBuilder<WeatherSettings>& type);
};

/// Changes the weather in one step with each phase of the day. A phase that has none keeps the last.
class WeatherSwitcher final : public InjectBehaviour, public IWeather {
public:
    static void Describe(TypeBuilder<WeatherSwitcher>& type);

private:
    struct WeatherInstance {
        DayCyclePhaseId phase;
        Ref<WeatherSettings> settings;
        std::vector<Handle<ParticleSystem>> particles;
    };

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IWeather>(this); }

    /// After the sun and the scene's lighting, which it changes.
    int Order() const override { return ExecutionOrder::standard + 1; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhaseChanged(DayCyclePhaseId phase);
    void OnEnvironmentArrived(Scene& scene);
    void ApplyLight(const WeatherSettings& weather) const;

    /// Those probes that are rendered only when asked, inactive ones too, so that water shows the new sky.
    static void RenderReflections();
    void EndCurrent();

    std::vector<std::pair<Ref<DayCyclePhaseDefinition>, Ref<WeatherSettings>>> weathers;
    Handle<Light> uiLight;

    InjectReference<IGameTime> gameTime;
    std::vector<WeatherInstance> instances;
    const WeatherInstance* current = nullptr;
};

} // namespace Marovane::World
