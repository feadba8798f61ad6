/*
 * Sets the sun, the lamps, the sky and the particles to the weather of the current phase. OnCreate
 * builds an instance for each complete pair, and OnPhaseChanged then ends the old instance, lights
 * the scene, plays the new effects and renders the reflections, in that order. The member current
 * points into instances, so that list must not grow or shrink while a weather is on.
 */
#include "game/world/weather/WeatherSwitcher.h"

#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/core/lod/SceneLevels.h"

namespace Marovane::World {

void WeatherSettings::Describe(TypeBuilder<WeatherSettings>& type) {
    type.Base<IdentityAsset>();
    type.Field("sunColor", &WeatherSettings::sunColor);
    type.Field("sunIntensity", &WeatherSettings::sunIntensity);
    type.Field("sunIndirectIntensity", &WeatherSettings::sunIndirectIntensity);
    type.Field("sunShadows", &WeatherSettings::sunShadows);
    type.Field("extraLights", &WeatherSettings::extraLights);
    type.Field("ambientColor", &WeatherSettings::ambientColor);
    type.Field("skybox", &WeatherSettings::skybox);
    type.Field("particleSystems", &WeatherSettings::particleSystems);
}

void WeatherSwitcher::OnCreate() {
    for (const auto& [phase, weather] : weathers) {
        if (!phase || !weather)
            continue;

        WeatherInstance& instance = instances.emplace_back(WeatherInstance{phase->Id(), weather});
        // The copies are made once, stopped and emptied, so that a change of weather has only to
        // play or stop them.
        for (const Handle<ParticleSystem>& effect : weather->particleSystems) {
            if (effect)
                instance.particles.emplace_back(&Instantiate(*effect, {.parent = &Owner()}))
                    ->Stop(ParticleStop::Clear);
        }
    }
}

void WeatherSwitcher::OnEnable() {
    InjectBehaviour::OnEnable();
    gameTime->onPhaseChanged.Add(this, &WeatherSwitcher::OnPhaseChanged);
    SceneLevels::OnArrived().Add(this, &WeatherSwitcher::OnEnvironmentArrived);
    // The clock raises its event on changes alone, so the phase already running is fetched here.
    OnPhaseChanged(gameTime->CurrentPhase());
}

void WeatherSwitcher::OnDisable() {
    InjectBehaviour::OnDisable();
    gameTime->onPhaseChanged.RemoveAllOf(*this);
    SceneLevels::OnArrived().Remove(this, &WeatherSwitcher::OnEnvironmentArrived);
    EndCurrent();
}

// A streamed environment, such as the far shore, arrives after the weather was set: the water shows it too.
void WeatherSwitcher::OnEnvironmentArrived(Scene&) {
    // Before any weather is set there is nothing new to show.
    if (current)
        RenderReflections();
}

void WeatherSwitcher::OnPhaseChanged(DayCyclePhaseId phase) {
    const auto found = std::ranges::find(instances, phase, &WeatherInstance::phase);
    // Leaving before EndCurrent is what lets the last weather go on.
    if (found == instances.end())
        return;

    Log::Info("Switch weather to '{}'", phase.ToString());
    EndCurrent();
    current = &*found;

    ApplyLight(*current->settings);
    for (const Handle<ParticleSystem>& effect : current->particles)
        effect->Play();
    // Comes after the light and the sky are set, or the probes would show the old ones.
    RenderReflections();
    onWeatherChanged.Raise(current->settings->Id());
}

void WeatherSwitcher::ApplyLight(const WeatherSettings& weather) const {
    Light* sun = Light::Sun();
    for (Light* light : {uiLight.Get(), sun}) {
        if (!light)
            continue;
        light->color = weather.sunColor;
        light->intensity = weather.sunIntensity;
        // Only the sun throws indirect light; the light for the UI gets 0.
        light->indirectIntensity = light == sun ? weather.sunIndirectIntensity : 0.0f;
    }
    if (sun)
        sun->castsShadows = weather.sunShadows;

    // Inactive lamps are included, for one switched off by an earlier weather must be found to be
    // lit again.
    for (const Light* light : Scenes::FindComponents<Light>(Inactive::Include)) {
        if (light->type != LightType::Directional && light->Owner().Tag() != "UI_Spotlight")
            light->Owner().SetActive(weather.extraLights);
    }

    SceneLighting::Current().ambientColor = weather.ambientColor;
    SceneLighting::Current().sky = weather.skybox;
}

void WeatherSwitcher::RenderReflections() {
    for (ReflectionProbe* probe : Scenes::FindComponents<ReflectionProbe>(Inactive::Include)) {
        if (probe->refreshMode == ReflectionProbeRefresh::ViaScripting)
            probe->RenderProbe();
    }
}

void WeatherSwitcher::EndCurrent() {
    if (!current)
        return;

    // Each handle is tested, as an effect may have gone before the switcher is disabled.
    for (const Handle<ParticleSystem>& effect : std::exchange(current, nullptr)->particles) {
        if (effect)
            effect->Stop();
    }
}

void WeatherSwitcher::Describe(TypeBuilder<WeatherSwitcher>& type) {
    type.Field("weathers", &WeatherSwitcher::weathers);
    type.Field("uiLight", &WeatherSwitcher::uiLight);
}

} // namespace Marovane::World
