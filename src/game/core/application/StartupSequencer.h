#pragma once

#include "engine/scene/Scenes.h"
#include "framework/core/scene/SceneField.h"

namespace Marovane {

/// Replaces the scene that it stands in with another, as soon as it starts.
class StartupSequencer final : public Component {
public:
    SceneField nextScene;

    static void Describe(TypeBuilder<StartupSequencer>& type) {
        type.Field("nextScene", &StartupSequencer::nextScene).Required();
    }

private:
    void OnStart() override { Scenes::Load(nextScene.SceneName()); }
};

} // namespace Marovane
