/*
 * Runs one scripted playthrough and turns its outcome into the exit code. The arguments become a
 * CommandLine, Play points the user folders elsewhere, reads the script and hands its steps to a
 * Playthrough. Failures travel as exceptions up to main, which prints the message and returns 1; a
 * run that throws nothing returns 0.
 */
#include "engine/base/Folders.h"
#include "runner/Steps.h"
#include "support/TemporaryFolder.h"

namespace Marovane::Runner {
namespace {

struct CommandLine {
    // A flag takes whatever follows it as its value, so "--shots --listen" sets the shots folder
    // to "--listen". A flag that comes last has no value, falls through to the script branch and
    // is refused there for its dash, as is a second script name.
    explicit CommandLine(std::span<char*> arguments) {
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            const std::string_view argument = arguments[i];
            const bool hasValue = i + 1 < arguments.size();
            if (argument == "--user-dir" && hasValue)
                userFolder = arguments[++i];
            else if (argument == "--shots" && hasValue)
                shotsFolder = arguments[++i];
            else if (argument == "--listen" && hasValue)
                heardFile = arguments[++i];
            else if (argument == "--watch" && hasValue)
                watchFile = arguments[++i];
            else if (script.empty() && !argument.starts_with('-'))
                script = argument;
            else
                RefuseUsage();
        }
        if (script.empty())
            RefuseUsage();
    }

    [[noreturn]] static void RefuseUsage() {
        throw std::runtime_error("usage: marovane-playthrough SCRIPT.yaml [--user-dir DIR] [--shots DIR] "
                                 "[--listen FILE.wav] [--watch FILE.txt]");
    }

    Path script;
    Path userFolder;
    Path shotsFolder = "shots";
    Path heardFile;
    Path watchFile;
};

DataNode ReadScript(const Path& path) {
    const auto text = DiskFiles().ReadText(path);
    if (!text)
        throw std::runtime_error(fmt::format("{}: {}", path.string(), text.Error().message()));
    return DataNode::Parse(*text, path).at(0);
}

void Play(const CommandLine& commandLine) {
    // Declared before the Playthrough so that it outlives the game, which may use the folder until
    // it is destroyed.
    const TemporaryFolder emptyUserFolder;
    Folders::RedirectUserFolders(commandLine.userFolder.empty() ? emptyUserFolder.path
                                                                : commandLine.userFolder);

    const DataNode script = ReadScript(commandLine.script);
    Playthrough play(script, commandLine.shotsFolder);
    if (!commandLine.heardFile.empty())
        play.Listen();
    if (!commandLine.watchFile.empty())
        play.WatchThePainter(commandLine.watchFile);

    try {
        play.Start();
        RunSteps(play, script.At("steps"));
        // Asked only once the steps are over, since an expected error may come as late as the last
        // of them. One that is logged while quitting comes too late to count.
        if (const DataNode* text = play.MissingError())
            text->Fail(fmt::format("expectError failed: no error with '{}' was logged", text->text));
        play.Quit();
    } catch (...) {
        // A screenshot runs one more frame, which needs a game that is still there. The failure
        // itself is thrown on below, so main still returns 1.
        if (play.IsRunning())
            Log::Guard([&] { play.Screenshot("failure"); });
        if (play.IsListening())
            Log::Guard([&] { play.SaveHeard(commandLine.heardFile); });
        if (play.Watching())
            Log::Guard([&] { play.Watching()->Save(); });
        throw;
    }
    // Saved after Quit, which adds the closing marks of the events that were still being heard.
    if (play.IsListening())
        play.SaveHeard(commandLine.heardFile);
    if (play.Watching())
        play.Watching()->Save();
}

} // namespace
} // namespace Marovane::Runner

int main(int argc, char** argv) {
    try {
        Marovane::Runner::Play(Marovane::Runner::CommandLine({argv, argv + argc}));
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
