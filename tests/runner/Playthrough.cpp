/*
 * Runs the game for a script, one fixed time step after another. Start builds a new Game from the
 * settings the constructor read, and Quit takes it down. Frames asked for by steps, waits,
 * screenshots and draw counts all go through RunFrame, which also feeds the watch and collects
 * sound. The sound, its marks, the expected errors and the time played belong to the Playthrough,
 * so they carry on over a restart.
 */
#include "runner/Playthrough.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Jobs.h"
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/assets/Assets.h"
#include "support/TestData.h"

#include <thread>

namespace Marovane::Runner {
namespace {

/// The calendar starts on a fixed day and follows the frames, so that dates on screen never differ.
Time::UtcTime ScriptedUtc() {
    using namespace std::chrono;
    // Starts at 15:00 and cuts to whole milliseconds: 90.5 seconds of play give 15:01:30.500.
    const duration<float> played(Time::UnscaledNow());
    return sys_days(2024y / June / 1) + 15h + duration_cast<milliseconds>(played);
}

/// The bytes of a WAV file of 32-bit float samples.
std::vector<std::uint8_t> EncodeWav(const Samples& samples) {
    std::vector<std::uint8_t> bytes;
    // Writes the lowest byte first, as WAV wants: 0x0102 in two bytes becomes 02, 01.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto putText = [&](std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); };

    constexpr int floatFormat = 3;
    constexpr int sampleBytes = 4;
    const auto dataBytes = static_cast<std::uint32_t>(samples.values.size() * sampleBytes);
    const auto channels = static_cast<std::uint32_t>(samples.channels);
    putText("RIFF");
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the head of the data chunk, then the data. One stereo frame holds 8 bytes of samples, which
    // makes 44.
    put(36 + dataBytes, 4);
    putText("WAVEfmt ");
    // The length of the six format fields below: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put(16, 4);
    put(floatFormat, 2);
    put(channels, 2);
    put(sampleRate, 4);
    put(sampleRate * channels * sampleBytes, 4);
    put(channels * sampleBytes, 2);
    put(8 * sampleBytes, 2);
    putText("data");
    put(dataBytes, 4);
    for (const float value : samples.values)
        put(std::bit_cast<std::uint32_t>(value), 4);
    return bytes;
}

} // namespace

Playthrough::Playthrough(const DataNode& script, Path shotsFolder) : shotsFolder(std::move(shotsFolder)) {
    // The steps are allowed here but not read; the caller runs them. A setting the script leaves
    // out keeps its default.
    script.AllowKeys({"scene", "size", "seed", "arguments", "steps"});
    DataReader reader;

    options.window = Window::Kind::Offscreen;
    if (const DataNode* name = script.Find("scene"))
        scene = name->Text();
    if (const DataNode* size = script.Find("size"))
        ReadValue(*size, options.windowSize, reader);
    if (const DataNode* seed = script.Find("seed"))
        ReadValue(*seed, options.seed, reader);
    if (const DataNode* arguments = script.Find("arguments"))
        ReadValue(*arguments, options.arguments, reader);
}

void Playthrough::Start() {
    game.emplace(options);
    // The audio output, the test data and the clock are all set between making the game and
    // starting it, so that the first scene already runs with them.
    if (isListening)
        AudioSystem::Get().output = AudioOutput::Loopback;
    Assets::Mount(TestDataFolder());
    Time::SetUtcClock(ScriptedUtc);

    if (scene.empty())
        game->Start();
    else
        game->StartIn(scene);
    Step();
}

void Playthrough::Quit() {
    pad.reset(); // Its virtual device goes with the game.
    game.reset();
    // Nothing is heard once the game is gone, so each event still sounding gets its "-path" mark,
    // and the next run begins with an empty list.
    if (isListening)
        MarkChanges({});
    // Comes last, so that an unexpected error logged during the shutdown fails the script as well.
    CheckLog();
}

void Playthrough::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrame(false);
        CheckLog();
    }
}

void Playthrough::Wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, while 0.005 seconds are none.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so it gets a last look after the final frame. With
    // 0 seconds it is tested once and no frame runs.
    for (double waited = 0.0; !condition(); waited += frameSeconds) {
        if (waited >= seconds)
            return false;
        Step();
    }
    return true;
}

void Playthrough::Screenshot(const std::string& name) {
    // Moves the game on by one frame. The log is not checked here, so an error from this frame is
    // thrown by the next Step or Quit; a picture of a failure can thus be taken without failing
    // again over the log.
    RunFrame(true);
    if (watch)
        watch->Note(played, name);

    // A picture for the docs is wanted small, and is named with its kind.
    constexpr int jpegQuality = 85;
    const bool isJpeg = name.ends_with(".jpg");
    const Path path = shotsFolder / (isJpeg ? name : name + ".png");
    std::error_code error = DiskFiles().CreateFolders(shotsFolder);
    if (!error) {
        const Bitmap shot = Graphics::Screenshot();
        error = DiskFiles().WriteAll(path, isJpeg ? shot.EncodeJpeg(jpegQuality) : shot.EncodePng());
    }
    if (error)
        throw StepFailure(fmt::format("could not write {}: {}", path.string(), error.message()));
}

int Playthrough::CountDraws() {
    RunFrame(true);
    return Graphics::Statistics().drawCalls;
}

void Playthrough::RunFrame(bool draw) {
    if (!game || Application::IsQuitRequested())
        throw StepFailure("the game has quit");

    // Frames pass here far quicker than in play, so the workers are given all the time they need.
    Jobs::CompleteAll();
    Window::SkipDrawing(!draw);
    Application::RunFrame(frameSeconds);
    played += frameSeconds;
    if (watch)
        watch->Look(played);

    // Until the game first plays something there is no device, and the frame was silent. What has been started
    // is heard as soon as a quick machine would have it, however fast the frames pass.
    if (isListening) {
        AudioSystem& audio = AudioSystem::Get();
        // Real time, not game time: a frame waits at most a minute for its sound and then goes on
        // with what there is, so a stalled load cannot hang the run.
        const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (audio.AreBanksLoaded() && audio.IsAwaitingRendering() &&
               std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));

        Samples frame = audio.AreBanksLoaded() ? audio.Capture(frameSeconds) : Samples{};
        // Pads with silence or cuts, so that every frame adds the same length. Marks take their
        // time from the length of the recording, and would drift from the game without this.
        frame.values.resize(Samples::FramesIn(frameSeconds) * heard.channels);
        heard.values.insert(heard.values.end(), frame.values.begin(), frame.values.end());
        if (audio.AreBanksLoaded())
            MarkChanges(audio.AudibleEvents());
    }
}

void Playthrough::MarkChanges(std::vector<std::string> audible) {
    std::vector<std::string> began;
    std::vector<std::string> ended;
    // Both lists must be sorted, as set_difference requires. If a and b were heard and now b and c
    // are, the marks are "+c" and then "-a".
    std::ranges::set_difference(audible, heardEvents, std::back_inserter(began));
    std::ranges::set_difference(heardEvents, audible, std::back_inserter(ended));
    for (const std::string& path : began)
        Mark("+" + path);
    for (const std::string& path : ended)
        Mark("-" + path);
    heardEvents = std::move(audible);
}

void Playthrough::Mark(std::string text) {
    // The position is the end of what has been recorded so far. If nothing is recorded, every mark
    // falls at 0.
    const double seconds = static_cast<double>(heard.FrameCount()) / sampleRate;
    marks.emplace_back(seconds, std::move(text));
}

void Playthrough::SaveHeard(const Path& wavFile) const {
    std::string labels;
    // The same time stands twice because a mark is a point, not a stretch. The labels go beside
    // the sound: heard.wav gets heard.txt.
    for (const auto& [seconds, text] : marks)
        labels += fmt::format("{:.3f}\t{:.3f}\t{}\n", seconds, seconds, text);

    const Path labelFile = Path(wavFile).replace_extension(".txt");
    std::error_code error = DiskFiles().WriteAll(wavFile, EncodeWav(heard));
    if (!error)
        error = DiskFiles().WriteAll(
            labelFile, std::span(reinterpret_cast<const std::uint8_t*>(labels.data()), labels.size()));
    if (error)
        throw std::runtime_error(fmt::format("could not write {}: {}", wavFile.string(), error.message()));
}

void Playthrough::ExpectError(const DataNode& text) {
    expectedErrors.push_back({text});
}

const DataNode* Playthrough::MissingError() const {
    // Finds the first expectation, in the order they were added, that is still open. The pointer
    // leads into the list, so it holds only until another expectation is added.
    const auto found = std::ranges::find(expectedErrors, false, &ExpectedError::hasCome);
    return found == expectedErrors.end() ? nullptr : &found->text;
}

bool Playthrough::TakeLogged(std::string_view text) {
    // Added rather than joined with ||, so that both levels are taken even when the first has a
    // match; a line left behind would answer a later question. Errors are left to CheckLog.
    return log.Take(LogLevel::Info, text) + log.Take(LogLevel::Warning, text) > 0;
}

void Playthrough::CheckLog() {
    for (ExpectedError& expected : expectedErrors)
        expected.hasCome |= log.Take(LogLevel::Error, expected.text.Text()) > 0;

    if (const auto errors = log.Take(LogLevel::Error); !errors.empty())
        throw StepFailure("an error was logged: " + errors.front());
}

Fake::Controller& Playthrough::Pad() {
    // Quit and UnplugPad both remove the gamepad, so the next call plugs in a new one and earlier
    // references no longer hold.
    if (!pad) {
        pad.emplace();
        // The game meets a new gamepad in the next frame's events, and would miss a press made before then.
        Step();
    }
    return *pad;
}

} // namespace Marovane::Runner
