#include "app/Game.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Product.h"
#include "engine/os/Application.h"
#include "engine/os/FolderLock.h"
#include "engine/scene/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace Marovane {
namespace {

// The manual page is made from this text too.
constexpr std::string_view usage = R"(Usage: marovane [--verbose] [-Setting value]...

Paint, exhibit and sell your pictures in a small lake town.

  --help          Show this text.
  --version       Show the version.
  --verbose       Show every line of the log on the terminal, not only warnings and errors, as
                  -VerboseLog true does.
  --scene NAME    Open a scene of the game's data as it stands, with no title and no career, to try
                  out one part on its own, as in: --scene PaintShaders
  -Setting value  Override one line of Settings.ini, as in: -ShowStats true

Saves and options are kept in $XDG_DATA_HOME/marovane (~/.local/share/marovane), by one copy of the game at
a time: a second one started on the same folder says so and leaves.
Each run logs into $XDG_STATE_HOME/marovane/marovane.log (~/.local/state/marovane), the run before into
marovane.log.1 beside it.
)";

constexpr std::string_view logName = "marovane.log";

/// The data folder's own files, Saves and PaintCache, and the folders of the paint cache.
constexpr int leftoverDepth = 2;

/// Another copy plays on these saves: this one leaves them, its options and its cache alone, and adds one line to
/// that copy's log, whose own lines stay where they are.
[[noreturn]] void KeepOut(const FolderLock& lock) {
    const std::string holder = lock.Holder() ? fmt::format(" (process {})", *lock.Holder()) : "";
    const std::string refusal = fmt::format("the game is already running{} with the saves in {}; close it "
                                            "first. This copy leaves them untouched.",
                                            holder, lock.File().parent_path().string());
    // The terminal is told once, by main.
    Log::ShowOnTerminal(LogLevel::Error);
    Log::KeepIn(Folders::State() / logName, LogStart::AtEnd);
    Log::Warning("A second copy was started and left: {}", refusal);
    Log::StopKeeping();
    Application::ShowNotice(
        "Marovane is already running. Close it before you start it again: this copy leaves "
        "your saves untouched.");
    throw std::runtime_error(refusal);
}

void Run(std::vector<std::string> arguments) {
    const auto asksFor = [&](std::string_view flag) { return std::ranges::count(arguments, flag) > 0; };
    if (asksFor("--help"))
        return fmt::print("{}", usage);
    if (asksFor("--version"))
        return fmt::print("{} {}\n", Product::name, Product::Version());

    // The setting, from the command line or a settings file, turns the terminal loud once it is read.
    const bool verbose = asksFor("--verbose");
    if (verbose) {
        arguments.emplace_back("-VerboseLog");
        arguments.emplace_back("true");
    }
    // Taken before anything is read or written, the log included, and held until the very end.
    const FolderLock lock(Folders::PersistentData());
    if (lock.Result() == FolderLock::Outcome::Taken)
        return KeepOut(lock);

    Log::ShowOnTerminal(verbose ? LogLevel::Info : LogLevel::Warning);
    Log::KeepIn(Folders::State() / logName);
    if (lock.Result() == FolderLock::Outcome::Unusable)
        Log::Info("Another copy of the game is not kept off the saves, since {} cannot be made: {}",
                  lock.File().string(), lock.Reason());

    // Files that writes cut short by a crash or a power cut left: while the folder is ours, nothing else writes.
    if (lock.Result() == FolderLock::Outcome::Held) {
        const Path data = Folders::PersistentData();
        if (const auto error = Files().RemoveLeftoverTemporaries(data, leftoverDepth))
            Log::Warning("Some half-written files stay in {}: {}", data.string(), error.message());
    }

    const auto sceneFlag = std::ranges::find(arguments, "--scene");
    if (sceneFlag != arguments.end() && std::next(sceneFlag) == arguments.end())
        throw std::runtime_error("--scene needs the name of a scene, as in: --scene PaintShaders");
    const std::string scene = sceneFlag == arguments.end() ? "" : *std::next(sceneFlag);

    Game game({.arguments = std::move(arguments), .seed = std::random_device()()});
    if (scene.empty()) {
        game.Start();
    } else {
        if (!Assets::Exists(fmt::format("scenes/{}", scene)))
            throw std::runtime_error(fmt::format("there is no scene called '{}' in the game's data", scene));
        game.StartIn(scene);
    }
    Application::Run();
}

} // namespace
} // namespace Marovane

int main(int argc, char** argv) {
    try {
        Marovane::Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marovane: {}\n", error.what());
        return 1;
    }
}
