#pragma once

#include "app/Game.h"
#include "engine/audio/synthesis/Samples.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/data/DataNode.h"
#include "runner/Watch.h"
#include "support/FakeDevices.h"

#include <functional>
#include <optional>

namespace Marovane::Runner {

/// What a step throws when the game did not do as the script says.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game, offscreen, with a fixed time step and seed. It draws only the frames that are photographed.
class Playthrough {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    /// `script` is the whole file: its settings are read here.
    Playthrough(const DataNode& script, Path shotsFolder);

    void Start();

    /// Closes the window, as the player would. Does nothing when the game has already quit.
    void Quit();
    bool IsRunning() const { return game.has_value(); }

    /// Each throws StepFailure as soon as an error is logged that the script does not expect.
    void Step(int frames = 1);
    void Wait(double seconds);

    /// False if the condition did not come true in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Screenshot(const std::string& name);

    /// Draws one frame, as a screenshot does, and answers its draws over every camera and pass.
    int CountDraws();

    /// The gamepad, plugged in when first asked for.
    Fake::Controller& Pad();
    void UnplugPad() { pad.reset(); }

    /// From now on, errors that hold the text are allowed, and at least one must come.
    void ExpectError(const DataNode& text);

    /// The text of an expected error that never came, if there is one.
    const DataNode* MissingError() const;

    /// Whether a line of any level that holds the text has been logged since this was last asked about it.
    bool TakeLogged(std::string_view text);

    /// From the next start on, the game plays through the loopback device, and each frame's sound is kept.
    void Listen() { isListening = true; }
    bool IsListening() const { return isListening; }

    /// Notes what happens at this moment of what was heard. Each event that begins or ends being heard is
    /// noted by itself, as "+path" or "-path".
    void Mark(std::string text);

    /// What every run has played so far, as a float WAV file, and the marks beside it as lines of
    /// "seconds<TAB>seconds<TAB>text", which sound editors read as labels.
    void SaveHeard(const Path& wavFile) const;

    /// From now on, each frame is looked at for what hides the painter; see Watch.
    void WatchThePainter(Path file) { watch.emplace(std::move(file)); }
    const std::optional<Watch>& Watching() const { return watch; }

private:
    struct ExpectedError {
        DataNode text;
        bool hasCome = false;
    };

    void RunFrame(bool draw);
    void MarkChanges(std::vector<std::string> audible);
    void CheckLog();

    GameOptions options;
    std::string scene;
    Path shotsFolder;
    LogCapture log{LogCapture::Echo::On};
    std::vector<ExpectedError> expectedErrors;
    std::optional<Game> game;
    std::optional<Fake::Controller> pad;
    bool isListening = false;
    Engine::Samples heard{.channels = 2, .values = {}};
    std::vector<std::pair<double, std::string>> marks;
    std::vector<std::string> heardEvents;
    std::optional<Watch> watch;
    double played = 0.0;
};

} // namespace Marovane::Runner
