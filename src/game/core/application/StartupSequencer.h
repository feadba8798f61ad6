#pragma once

#include "engine/scene/Scenes.h"
#include "framework/core/scene/SceneField.h"

namespace Marovane {

/// Leaves the boot scene for the one that it names, as soon as it starts.
class StartupSequencer final : public Component {
public:
    SceneField nextScene;

    static void Describe(TypeBuilder<StartupSequencer>& type) {
        type.Field("nextScene", &StartupSequencer::nextScene).Required();
    }

private:
    // The scene is replaced at the start of the next frame, so that what is made in the boot scene's first
    // frame, such as the curtains, still finds itself there.
    void OnStart() override { Scenes::LoadAsync(nextScene.SceneName()); }
};

} // namespace Marovane
