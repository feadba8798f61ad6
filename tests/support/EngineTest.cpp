/*
 * Runs an engine inside each test and drives it by hand, one fixed frame at a time. The
 * constructor and Restart bring it up, the Step methods pass the frames, and the destructor turns
 * logged errors into test failures.
 */
#include "support/EngineTest.h"

#include "engine/base/Folders.h"
#include "engine/base/Jobs.h"
#include "engine/os/Application.h"
#include "support/TestData.h"

namespace Engine {

EngineTest::EngineTest() {
    Folders::RedirectUserFolders(userFolder.path);
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends first, so that errors logged while it shuts down count too.
    runtime.reset();
    for (const std::string& error : log.Take(LogLevel::Error))
        ADD_FAILURE() << "An error was logged: " << error;

    if (HasFailure()) {
        for (const std::string& warning : log.Take(LogLevel::Warning))
            fmt::print("A warning was logged: {}\n", warning);
    }
}

void EngineTest::Restart() {
    runtime.emplace();
    Assets::Mount(TestDataFolder());
    Step();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Application::RunFrame(frameSeconds);
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds up to whole frames: 0.02 seconds are 1.2 frames, so 2 are run.
    Step(static_cast<int>(std::ceil(seconds / frameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition())
            return true;
        Jobs::CompleteAll();
        Step();
    }
    // The last frame may have brought it about, so it is asked once more.
    return condition();
}

GameObject& EngineTest::SpawnYaml(const std::string& yaml) {
    return LoadYaml<Template>("!Template\n" + yaml)->Instantiate();
}

std::string EngineTest::AddYaml(const std::string& yaml) {
    // Static, so that no two tests in one process share a key.
    static int count = 0;
    const std::string key = fmt::format("test{}", ++count);
    Assets::AddYaml(key, yaml);
    return key;
}

} // namespace Engine
