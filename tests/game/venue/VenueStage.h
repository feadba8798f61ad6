#pragma once

#include "engine/base/Folders.h"
#include "engine/scene/Scenes.h"
#include "framework/core/startup/Initializer.h"
#include "game/venue/Venue.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"

#include <fstream>

namespace Marovane::VenueFlow {

/// The game's own services, curtains and screens, just past the first load, with bare scenes in place of
/// the title and the town.
class VenueStage : public EngineTest {
protected:
    /// `beforeStartUp` runs once the services stand, before the first frame; what it makes lives as long as the stage.
    explicit VenueStage(const std::function<std::shared_ptr<void>()>& beforeStartUp = {}) {
        StageTheGame();

        Assets::AddYaml("scenes/MainMenu", "!Scene {children: []}");
        Assets::AddYaml("scenes/Game", R"(!Scene
children:
  - {name: Camera, components: [!Camera {}, !CameraBrain {}, !MainViewport {}]}
  - {template: venue/GameFlow})");

        Inject::Init();
        Initializer::Initialize();
        if (beforeStartUp)
            keptForStartUp = beforeStartUp();
        StepSeconds(3.5);
    }

    static ServiceResultCode Await(const AsyncOperationPtr<>& operation) {
        EXPECT_TRUE(StepUntil([&] { return !operation->KeepWaiting(); }));
        return operation->Result().ResultCode();
    }

    std::shared_ptr<void> keptForStartUp;

    Path SlotFile(int slot) const { return SavesFolder() / fmt::format("save_{}.dat", slot); }
    Path SavesFolder() const { return Folders::PersistentData() / "Saves"; }

    static void WriteFile(const Path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const Path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

} // namespace Marovane::VenueFlow
