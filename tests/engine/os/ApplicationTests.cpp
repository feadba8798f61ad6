/*
 * Checks what outlives a run, how the main loop pauses and quits, when a window draws, and which
 * language is chosen. Tests on the fixture either restart the engine to read preferences back from
 * disk, or open an offscreen window and move it through frames with Step or Application::Run.
 * Window events go through SDL's own queue, as a desktop would send them, and frame counts and
 * clocks then show what the loop did with them. The language test needs no engine, as it passes
 * its variables in.
 */
#include "engine/base/Folders.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/os/Application.h"
#include "engine/os/Display.h"
#include "engine/os/Preferences.h"
#include "engine/os/Window.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using Os = EngineTest;

TEST_F(Os, PreferencesOutlastARunAndADamagedFileIsKeptAside) {
    Preferences::SetInt("sold", 3);
    Preferences::SetFloat("volume", 1.0f);
    const std::string device = Application::DeviceIdentifier();
    Restart();

    EXPECT_EQ(Preferences::GetInt("sold", 9), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1.0f);
    // A key that holds another type gives 0, neither the default of 9 nor the float converted to
    // 1.
    EXPECT_EQ(Preferences::GetInt("volume", 9), 0);
    EXPECT_EQ(Application::DeviceIdentifier(), device);

    // WriteAll returns an error, so false means that it was written. The text stops in the middle
    // of a key and cannot be parsed, which must cost the stored values but not the file's
    // contents.
    ASSERT_FALSE(Files().WriteAll(Folders::PersistentData() / "Preferences.json", AsBytes("{\"sold")));
    Restart();
    EXPECT_EQ(Preferences::GetInt("sold", 9), 9);
    EXPECT_EQ(*Files().ReadText(Folders::PersistentData() / "Preferences.json.damaged"), "{\"sold");
}

TEST_F(Os, PreferencesWriteOnlyWhatHasChanged) {
    Preferences::SetInt("sold", 3);
    Preferences::SetFloat("volume", 1.0f);
    Preferences::SetText("name", "Lake");
    Restart();
    // Makes sure that the values now in memory came from the file, before the file is taken away.
    ASSERT_EQ(Preferences::GetInt("sold"), 3);
    const Path file = Folders::PersistentData() / "Preferences.json";
    // Once the file is gone, only a write can bring it back, so its existence tells whether Save
    // touched the disk. Save still returns true when it had nothing to write.
    ASSERT_FALSE(Files().Remove(file));

    // The same values again, as read back from the file, and the removal of one that was never there, leave
    // the disk alone.
    Preferences::SetInt("sold", 3);
    Preferences::SetFloat("volume", 1.0f);
    Preferences::SetText("name", "Lake");
    Preferences::Remove("never");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(Files().Exists(file));

    // The same number as another type is a change, since it reads otherwise.
    Preferences::SetFloat("sold", 3.0f);
    ASSERT_TRUE(Preferences::Save());
    ASSERT_TRUE(Files().Exists(file));
    Restart();
    EXPECT_EQ(Preferences::GetFloat("sold"), 3.0f);
    // The whole set is written, not just the changed value: the file had been removed, and this
    // name was not changed since.
    EXPECT_EQ(Preferences::GetText("name"), "Lake");
}

TEST_F(Os, ClosingTheWindowQuitsOnceTheWorkInFlightIsDone) {
    Window::Open(Window::Kind::Offscreen);
    int busyUntil = 0;
    // Adding, not assigning, shows up a second call. If the last frame is 3, the first call gives
    // 8 and quitting ends at frame 8; another call there would add 13 and hold it until 21.
    Application::OnQuitting().Add([&] { busyUntil += Time::FrameCount() + 5; });
    Application::DelayQuitWhile([&] { return Time::FrameCount() < busyUntil; });

    // Queued before Run, which would otherwise have nothing to end it.
    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    Application::Run();
    const int lastFrame = Time::FrameCount();

    // The second call must neither step more frames nor raise the event again.
    Application::FinishQuitting();
    Application::FinishQuitting();
    EXPECT_EQ(Time::FrameCount(), lastFrame + 5);
}

TEST_F(Os, AMinimisedWindowStepsNoFrameAndItsTimeAwayCountsForNoClock) {
    Window::Open(Window::Kind::Offscreen);
    std::vector<bool> pauses;
    Application::OnPauseChanged().Add([&](bool paused) { pauses.push_back(paused); });

    const auto tell = [](Uint8 change) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    };
    tell(SDL_WINDOWEVENT_MINIMIZED);
    const int firstFrame = Time::FrameCount();
    const float firstTime = Time::UnscaledNow();
    const auto start = std::chrono::steady_clock::now();

    // The player comes back from a cup of tea, and closes the window.
    std::jthread desktop([&] {
        // Run holds the main thread meanwhile, so the events have to come from another one.
        // Restoring comes before closing, so that the loop is seen to resume.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        tell(SDL_WINDOWEVENT_RESTORED);
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    Application::Run();
    desktop.join();

    // Proves that Run did wait out the sleep; had it returned early, the limits below would hold
    // for no good reason. At 60 frames a second, 600 ms would have been some 36 frames.
    ASSERT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    EXPECT_LE(Time::FrameCount() - firstFrame, 2);
    EXPECT_LT(Time::UnscaledNow() - firstTime, 0.3f);
    EXPECT_LT(Time::Now(), 0.3f);
    EXPECT_EQ(pauses, (std::vector{true, false}));
}

TEST_F(Os, AWindowTallerThanWideIsAnUprightPhoneAndOneOfNoSizeDrawsNothing) {
    Window::Open(Window::Kind::Offscreen);
    EXPECT_EQ(Display::Orientation(), ScreenOrientation::LandscapeLeft);

    int resizes = 0;
    Window::OnResized().Add([&] { ++resizes; });
    Window::Resize({720, 1280});
    // Two steps, so that a resize reported again on the second one would be counted.
    Step(2);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(Display::Orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(Window::ShouldDraw());

    Window::Resize({0, 0});
    Step();
    EXPECT_FALSE(Window::ShouldDraw());
}

// The language that the system would show messages in, variable by variable in the order that it reads them.
TEST(SystemLanguage, ComesFromTheVariablesInTheOrderThatTheSystemReadsThem) {
    struct Case {
        Application::LocaleVariables variables;
        std::string_view language;
    };
    // The list in language goes first, skipping empty entries, but only where a locale is set:
    // alone it gives "en", and so it does beside a C locale in all, which also keeps lang from
    // being asked. Then come all, messages and lang, where an empty one counts as unset. Encoding
    // and modifier are cut off, so "de_AT@euro" becomes "de-at".
    const Case cases[] = {
        {{.lang = "en_GB.UTF-8"}, "en-gb"},
        {{.messages = "it_IT.UTF-8", .lang = "en_GB.UTF-8"}, "it-it"},
        {{.all = "de_AT@euro", .messages = "it_IT.UTF-8", .lang = "en_GB.UTF-8"}, "de-at"},
        {{.all = "", .messages = "", .lang = "fr"}, "fr"},
        {{.language = "pt_BR:pt", .lang = "en_US.UTF-8"}, "pt-br"},
        {{.language = ":nl", .all = "en_US.UTF-8"}, "nl"},
        {{.language = "pt_BR", .all = "C.UTF-8", .lang = "en_US.UTF-8"}, "en"},
        {{.language = "pt_BR"}, "en"},
        {{.lang = "POSIX"}, "en"},
        {{}, "en"},
    };
    for (const auto& [variables, language] : cases)
        EXPECT_EQ(Application::SystemLanguage(variables), language)
            << variables.language << " / " << variables.all << " / " << variables.messages << " / "
            << variables.lang;
}

TEST_F(Os, ALimitedDrawRateDrawsEveryFewFramesButNeverPassesOverAFrameAskedForAfterSkippedOnes) {
    Window::Open(Window::Kind::Offscreen);
    const auto drawnOf = [](int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            drawn += Window::ShouldDraw() ? 1 : 0;
        }
        return drawn;
    };

    // A second of frames at 60 a second, drawn at most 25 times: each third is drawn, from wherever the frames
    // drawn before left off.
    Window::DrawAtMost(25);
    // 60 / 25 is 2.4, and drawing each second frame would make 30, over the limit. Each third
    // makes 20, give or take one for where the count starts.
    EXPECT_NEAR(drawnOf(60), 20, 1);

    // As a playthrough skips frames and asks for one now and then.
    for (int skipped = 1; skipped <= 6; ++skipped) {
        // One to six skipped frames are both fewer and more than the limit's interval of three, so
        // the frame asked for has to be drawn whether or not its turn has come.
        Window::SkipDrawing(true);
        EXPECT_EQ(drawnOf(skipped), 0);
        Window::SkipDrawing(false);
        EXPECT_EQ(drawnOf(1), 1) << "after " << skipped << " skipped frames";
    }

    // Zero lifts the limit.
    Window::DrawAtMost(0);
    EXPECT_EQ(drawnOf(10), 10);
}

} // namespace
} // namespace Engine
