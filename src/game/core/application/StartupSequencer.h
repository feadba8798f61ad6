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

    /// The boot scene stays, with the sequencer in it, after a load that failed.
    bool HasFailed() const { return change && change->HasFailed(); }

private:
    // The scene is replaced at the start of a later frame, so that what is made in the boot scene's first
    // frame, such as the curtains, still finds itself there.
    void OnStart() override { change = Scenes::LoadAsync(nextScene.SceneName()); }

    std::shared_ptr<SceneChange> change;
};

} // namespace Marovane
