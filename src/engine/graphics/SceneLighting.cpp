/*
 * Enabling a component enters it in a shared list and disabling takes it out, while Current
 * answers from the list's last entry.
 */
#include "engine/graphics/SceneLighting.h"

#include "engine/graphics/EnabledList.h"

namespace Engine {

void SceneLighting::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("ambientColor", &Settings::ambientColor);
    type.Field("groundColor", &Settings::groundColor);
    type.Field("sky", &Settings::sky);
    type.Field("hazeStart", &Settings::hazeStart);
    type.Field("hazeDensity", &Settings::hazeDensity).Range(0.0f, 1.0f);
    type.Field("shadowDistance", &Settings::shadowDistance).Range(1.0f, 500.0f);
}

void SceneLighting::Describe(TypeBuilder<SceneLighting>& type) {
    type.Field("settings", &SceneLighting::settings);
}

// The reference leads into the component itself, or into the one Global object while none is
// enabled. Ask again rather than keep it, as it ends with its component.
SceneLighting::Settings& SceneLighting::Current() {
    const auto enabled = EnabledList<SceneLighting>::All();
    return enabled.empty() ? Global<Settings>() : enabled.back()->settings;
}

void SceneLighting::OnEnable() {
    EnabledList<SceneLighting>::Add(this);
}

void SceneLighting::OnDisable() {
    EnabledList<SceneLighting>::Remove(this);
}

} // namespace Engine
