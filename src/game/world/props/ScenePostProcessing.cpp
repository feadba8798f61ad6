/*
 * Takes the first volume found on enabling, unless one is already set, and lets it go on
 * disabling, so the next enabling looks again. While enabled, it also logs a scene load after
 * which no volume is found.
 */
#include "game/world/props/ScenePostProcessing.h"

namespace Marovane::World {

void ScenePostProcessing::Describe(TypeBuilder<ScenePostProcessing>& type) {
    type.Field("volume", &ScenePostProcessing::volume);
}

void ScenePostProcessing::OnEnable() {
    if (!volume)
        volume = Scenes::FindComponent<PostProcessVolume>();
    Scenes::OnLoaded().Add(this, &ScenePostProcessing::OnSceneLoaded);
}

void ScenePostProcessing::OnDisable() {
    volume = nullptr;
    Scenes::OnLoaded().Remove(this, &ScenePostProcessing::OnSceneLoaded);
}

void ScenePostProcessing::OnSceneLoaded(Scene&, LoadMode) {
    if (!Scenes::FindComponent<PostProcessVolume>())
        Log::Info("didnt find a volume at all. Exiting.");
}

} // namespace Marovane::World
