/*
 * Runs the game offscreen from its start to the title, driving each frame by hand. It looks at the
 * scene and curtains after the first frame, then waits for the title and checks that it came by a
 * single load, with no errors or warnings logged.
 */
#include "app/Game.h"
#include "engine/animation/Animator.h"
#include "engine/base/Folders.h"
#include "engine/os/Application.h"
#include "engine/scene/Scenes.h"
#include "game/venue/Venue.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using testing::ElementsAre;

TEST(StartUp, TheBootSceneShowsTheCurtainsAndHandsOverToTheTitleWhichLoadsOnce) {
    const TemporaryFolder folder;
    LogCapture log;
    // Comes before the game is constructed, so that its user folders are the temporary ones from
    // the outset.
    Folders::RedirectUserFolders(folder.path);
    Game game(GameOptions{.window = Window::Kind::Offscreen});
    Window::SkipDrawing(true);
    game.Start();

    std::vector<std::string> loads;
    Scenes::OnLoaded().Add([&](const Scene& scene, LoadMode) { loads.push_back(scene.Name()); });

    Application::RunFrame(1.0 / 60.0);
    EXPECT_EQ(Scenes::Active().Name(), "_init");
    const GameObject* curtains = Scenes::FindObject("pf_curtains(Clone)");
    ASSERT_NE(curtains, nullptr) << "the first frame has the curtains";
    EXPECT_TRUE(
        curtains->FindDescendant("Sign")->RequireComponent<Animator>().GetBool(AnimatorId("isShowing")))
        << "with the loading sign that they show in the boot scene";

    // At most ten seconds of game time, 600 frames of 1/60 second.
    for (int frame = 0; frame < 600 && !VenueFlow::Venue::IsSceneReady().ValueOrDefault(); ++frame)
        Application::RunFrame(1.0 / 60.0);
    EXPECT_TRUE(VenueFlow::Venue::IsSceneReady().ValueOrDefault());
    // The whole list must match, so a second load fails as surely as a missing one.
    EXPECT_THAT(loads, ElementsAre("MainMenu"));
    EXPECT_EQ(log.Take(LogLevel::Info, "Scene load done"), 0) << "the boot scene's sequencer loads the title";
    EXPECT_EQ(log.Take(LogLevel::Error), std::vector<std::string>());
    EXPECT_EQ(log.Take(LogLevel::Warning), std::vector<std::string>());
}

} // namespace
} // namespace Marovane
