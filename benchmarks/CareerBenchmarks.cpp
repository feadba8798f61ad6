#include "Harness.h"
#include "engine/base/Jobs.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/camera/SeeThroughOccluders.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/Renderer.h"
#include "engine/os/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/assets/Assets.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/items/actors/ActorInventory.h"
#include "game/saving/options/PlayerOptions.h"
#include "game/saving/options/SettingsConfigurer.h"
#include "game/venue/Venue.h"
#include "game/venue/saving/MonoAutoSaver.h"
#include "support/Careers.h"
#include "support/FakeDevices.h"
#include "support/SamplePaintings.h"

#include <malloc.h>

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

/// Frames as a player gets them: drawn at 1280 x 720, at the level that the game picks for this machine, each
/// waited for until its pixels are done, as a window's swap would.
namespace Marovane::Bench {
namespace {

using Careers::FindActor;
using VenueFlow::Venue;

constexpr double aimSeconds = 1.0 / 30.0;

/// The drawn frame, from its events to the last frame's last pixel in the window, in seconds: the window is
/// given a frame once the next one's update has run, and waits for its pixels as a window's swap would.
/// With `waitsForLastPixel`, the frame's own last pixel is waited for as well.
double DrawnFrame(double elapsed = 1.0 / 60.0, bool waitsForLastPixel = false) {
    const double start = Engine::Time::WallSeconds();
    Application::RunFrame(elapsed);
    if (waitsForLastPixel)
        Graphics::Finish();
    return Engine::Time::WallSeconds() - start;
}

/// Steps in real time, as the game's own loop does, at its pace, until the condition holds. Returns the seconds
/// taken.
template<class Condition>
double RunUntil(Condition isDone) {
    const double start = Engine::Time::WallSeconds();
    double elapsed = 1.0 / 60.0;
    while (!isDone()) {
        const double frameStart = Engine::Time::WallSeconds();
        DrawnFrame(elapsed);
        const double rest = frameStart + Application::FramePace() - Engine::Time::WallSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        elapsed = Engine::Time::WallSeconds() - frameStart;
    }
    return Engine::Time::WallSeconds() - start;
}

void Await(const AsyncOperationPtr<>& operation) {
    RunUntil([&] { return !operation->KeepWaiting(); });
}

/// The change, asked for again while the venue is busy, in frames drawn in real time; refused for five minutes, it
/// fails the benchmark.
void AwaitChange(const Careers::Change& start) {
    double elapsed = 1.0 / 60.0;
    if (!Careers::AwaitChange(start, [&] { elapsed = DrawnFrame(elapsed); }))
        throw std::runtime_error("The venue kept refusing the change; see the log.");
}

double LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = 0.0;
    file >> load;
    return load;
}

/// Of /proc/self/status, in MB.
double MemoryFigure(std::string_view field) {
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0.0;
}

/// Frame times across one activity: `ratio` is the median over a thirtieth of a second, and `spike` the worst
/// frame over the median. The processor times are what a frame costs whatever else the machine runs.
class FrameSeries {
public:
    /// Draws a frame and counts it.
    void Draw(double elapsed = 1.0 / 60.0) {
        const std::clock_t process = std::clock();
        const double thread = ThreadSeconds();
        frames.push_back(DrawnFrame(elapsed, waitsForLastPixel));
        processSeconds += static_cast<double>(std::clock() - process) / CLOCKS_PER_SEC;
        threadSeconds += ThreadSeconds() - thread;
    }

    double Median() const {
        std::vector<double> sorted = frames;
        std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
        return sorted[sorted.size() / 2];
    }

    void Report(benchmark::State& state) const {
        const double median = Median();
        const auto worst = std::ranges::max_element(frames);
        const double count = static_cast<double>(frames.size());

        state.counters["frames"] = count;
        state.counters["median_ms"] = median * 1000.0;
        state.counters["worst_ms"] = *worst * 1000.0;
        state.counters["worst_frame"] = static_cast<double>(worst - frames.begin());
        state.counters["fps"] = 1.0 / median;
        state.counters["ratio"] = median / aimSeconds;
        state.counters["spike"] = *worst / median;
        state.counters["cpu_ms"] = processSeconds * 1000.0 / count;
        state.counters["main_thread_ms"] = threadSeconds * 1000.0 / count;
        state.counters["level"] = Quality::Level();
        state.counters["cores"] = Quality::UsableCores();
        state.counters["load"] = LoadAverage();
    }

    /// The frame's figures of a second series in the same run, each name begun by `prefix`.
    void ReportBeside(benchmark::State& state, std::string_view prefix) const {
        const double count = static_cast<double>(frames.size());
        const auto counter = [&](std::string_view name) -> benchmark::Counter& {
            return state.counters[fmt::format("{}{}", prefix, name)];
        };
        counter("median_ms") = Median() * 1000.0;
        counter("fps") = 1.0 / Median();
        counter("ratio") = Median() / aimSeconds;
        counter("cpu_ms") = processSeconds * 1000.0 / count;
        counter("main_thread_ms") = threadSeconds * 1000.0 / count;
    }

    /// Each frame waited for to its last pixel before the next begins, as the loop did when a frame went to the
    /// window at its own end.
    bool waitsForLastPixel = false;

private:
    static double ThreadSeconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    std::vector<double> frames;
    double processSeconds = 0.0;
    double threadSeconds = 0.0;
};

/// A new career in the first slot, with the intro over and the player in the square.
void EnterTown(Stage& stage) {
    Window::SkipDrawing(true);
    stage.game.Start();
    AwaitChange([] { return Venue::NewGame(SaveFileHandle(0)); });
    Window::SkipDrawing(false);
    for (int frame = 0; frame < 120; ++frame)
        DrawnFrame();
}

/// Whether the camera sees through anything now, as the blossom tree's crown from the lakeside walk behind it.
bool IsSeeingThrough() {
    static const PropertyId seeThroughId("_SeeThrough");
    return std::ranges::any_of(Renderer::All(), [](const Renderer* renderer) {
        return renderer->Properties().GetFloat(seeThroughId) > 0.0f;
    });
}

/// Whether the camera fades anything now, as whatever comes to its lens.
bool IsFadingAnything() {
    static const PropertyId fadedId("_Faded");
    return std::ranges::any_of(Renderer::All(), [](const Renderer* renderer) {
        return renderer->Properties().GetFloat(fadedId) > 0.0f;
    });
}

/// Holds a finger on the ground ahead, to one side for two seconds and then to the other, as a player walks.
class Walker {
public:
    void Walk(FrameSeries& series, int frames) {
        constexpr int framesAWay = 120;
        const Vec2 size(Window::Size());
        const std::array<Vec2, 2> ends{Vec2(0.15f, 0.3f) * size, Vec2(0.85f, 0.36f) * size};

        for (int i = 0; i < frames; ++i, ++frame) {
            const Vec2 end = ends[frame / framesAWay % 2];
            if (frame % framesAWay == 0)
                Fake::FingerDown(0, end);
            else if (frame % framesAWay == framesAWay - 1)
                Fake::FingerUp(0, end);
            else
                Fake::FingerMove(0, end + Vec2(0.0f, static_cast<float>(frame % 7)));
            series.Draw();
            triangles += Graphics::Statistics().triangles;
            shadowTriangles += Graphics::Statistics().shadowTriangles;
            stillShadowMaps += Graphics::Statistics().stillShadowMaps;
            passPixels += static_cast<double>(Graphics::Statistics().passPixels);
            seenThroughFrames += IsSeeingThrough() ? 1 : 0;
            fadingFrames += IsFadingAnything() ? 1 : 0;

            const Vec3 position = FindActor(1).Position();
            metres += glm::distance(position, std::exchange(last, position));
        }
    }

    float metres = 0.0f;
    double triangles = 0;
    double shadowTriangles = 0;
    int stillShadowMaps = 0;
    double passPixels = 0;
    int seenThroughFrames = 0; ///< In which something was thinned for the camera to see through.
    int fadingFrames = 0;      ///< In which something was faded, as at the lens.

    int Frames() const { return frame; }

private:
    int frame = 0;
    Vec3 last = FindActor(1).Position();
};

/// Six pairs of turns of 100 frames, the first of each pair into `one` and the second into `other`, so that both
/// walk much the same ground. Each turn begins with `before(series)` and ten frames that settle what it changed.
void WalkInTurns(Walker& walker, FrameSeries& one, FrameSeries& other,
                 const std::function<void(const FrameSeries&)>& before = {}) {
    constexpr int pairs = 6;
    constexpr int framesATurn = 100;
    constexpr int settlingFrames = 10;

    FrameSeries settling;
    for (int pair = 0; pair < pairs; ++pair) {
        for (FrameSeries* series : {&one, &other}) {
            if (before)
                before(*series);
            walker.Walk(settling, settlingFrames);
            walker.Walk(*series, framesATurn);
        }
    }
}

/// Painted as by an easel, in a few styles, so that a career's save holds real strokes. Answers their ids.
std::vector<ItemId> AddPaintings(int count) {
    const ItemId canvas = Assets::Load<ItemEntryBase>("items/Canvases/Landscape")->Reference();
    return Painting::PaintMany(count, std::span(&canvas, 1), [](PaintingData& painting, int index) {
        painting.SetName(ConstString(fmt::format("Harbour study {}", index)));
    });
}

/// As the picture page sets it: the graphics and the town's level of detail together.
void ChooseQuality(int level) {
    Saving::PlayerOptions::QualityLevel().Set(level);
    Saving::SettingsConfigurer::Apply();
}

void TownWalk(benchmark::State& state) {
    Stage stage;
    EnterTown(stage);
    const int picked = Quality::Level();
    const int other = picked > 0 ? picked - 1 : picked + 1;

    // In turns with the level below (above the lowest), which a warm-up has already compiled for.
    Walker walker;
    FrameSeries warming;
    FrameSeries series;
    FrameSeries otherSeries;
    ChooseQuality(other);
    walker.Walk(warming, 60);
    WalkInTurns(walker, series, otherSeries,
                [&](const FrameSeries& next) { ChooseQuality(&next == &series ? picked : other); });
    ChooseQuality(picked);

    for ([[maybe_unused]] auto iteration : state)
        series.Report(state);
    otherSeries.ReportBeside(state, other < picked ? "lower_" : "higher_");
    state.counters["metres"] = walker.metres;
    // Over every frame of the walk at either level, the sun's map among the triangles.
    state.counters["triangles_a_frame"] = walker.triangles / walker.Frames();
    state.counters["shadow_triangles_a_frame"] = walker.shadowTriangles / walker.Frames();
    state.counters["still_shadow_maps"] = walker.stillShadowMaps;
    state.counters["pass_pixels_a_frame"] = walker.passPixels / walker.Frames();
    state.counters["seen_through_frames"] = walker.seenThroughFrames;
    state.counters["fading_frames"] = walker.fadingFrames;
    state.counters["resident_mb"] = MemoryFigure("VmRSS:");
    state.counters["peak_resident_mb"] = MemoryFigure("VmHWM:");
    state.counters["memory_ratio"] = MemoryFigure("VmRSS:") / 600.0;
    // The heap and the driver's memory, apart from the pages of the program and its libraries.
    state.counters["anonymous_mb"] = MemoryFigure("RssAnon:");
    state.counters["file_mb"] = MemoryFigure("RssFile:");
}

/// The walk of TownWalk with the log file written and without, in turns, with the terminal as quiet as the game
/// keeps it: the file must cost the frame nothing that can be measured. A walk logs next to nothing, so each
/// frame adds a line of its own: some thirty times what play logs, about 2.5 lines a second.
void TownWalkLogged(benchmark::State& state) {
    Stage stage;
    EnterTown(stage);
    Log::ShowOnTerminal(LogLevel::Warning);
    const TemporaryFolder folder;
    const Path file = folder.path / "marovane.log";

    Walker walker;
    FrameSeries warming;
    FrameSeries logged;
    FrameSeries unlogged;
    const auto walk = [&](FrameSeries& series, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Log::Info("[Bench] Frame {} of the walk, at {:.3f} s", frame, Engine::Time::WallSeconds());
            walker.Walk(series, 1);
        }
    };
    walk(warming, 60);
    for (int block = 0; block < 4; ++block) {
        Log::KeepIn(file);
        walk(warming, 10);
        walk(logged, 150);
        Log::StopKeeping();
        walk(warming, 10);
        walk(unlogged, 150);
    }
    Log::ShowOnTerminal(LogLevel::Info);

    for ([[maybe_unused]] auto iteration : state)
        logged.Report(state);
    state.counters["unlogged_median_ms"] = unlogged.Median() * 1000.0;
    state.counters["logged_ratio"] = logged.Median() / unlogged.Median();
    state.counters["log_kb"] = static_cast<double>(std::filesystem::file_size(file)) / 1024.0;
}

/// The walk of TownWalk in turns with the camera's fade of what comes to its lens, which looks at nearly every
/// renderer of the town each frame, switched on and off: `lens_ratio` is what it costs the frame.
void TownWalkLensFade(benchmark::State& state) {
    Stage stage;
    EnterTown(stage);
    SeeThroughOccluders* lens = nullptr;
    for (SeeThroughOccluders* each : Scenes::FindComponents<SeeThroughOccluders>()) {
        if (each->share == 0.0f && each->nearerThan > 0.0f)
            lens = each;
    }
    if (!lens)
        throw std::runtime_error("The town's camera has no fade of what comes to its lens");

    Walker walker;
    FrameSeries warming;
    FrameSeries fading;
    FrameSeries plain;
    walker.Walk(warming, 60);
    WalkInTurns(walker, fading, plain, [&](const FrameSeries& next) { lens->SetEnabled(&next == &fading); });
    lens->SetEnabled(true);

    for ([[maybe_unused]] auto iteration : state)
        fading.Report(state);
    state.counters["plain_median_ms"] = plain.Median() * 1000.0;
    state.counters["lens_ratio"] = fading.Median() / plain.Median();
}

/// The walk of TownWalk in turns with each frame waited for to its last pixel before the next begins: the
/// window then gets a frame at its own end, and the rasteriser's last passes and the next frame's update no longer
/// overlap.
void TownWalkQueued(benchmark::State& state) {
    Stage stage;
    EnterTown(stage);

    Walker walker;
    FrameSeries warming;
    FrameSeries queued;
    FrameSeries waited;
    waited.waitsForLastPixel = true;
    walker.Walk(warming, 60);
    WalkInTurns(walker, queued, waited);

    for ([[maybe_unused]] auto iteration : state)
        queued.Report(state);
    waited.ReportBeside(state, "waited_");
    state.counters["queued_ratio"] = queued.Median() / waited.Median();
}

/// The autosave's own work and feedback, in a career of 200 paintings, while the player walks on.
void TownAutosave(benchmark::State& state) {
    Stage stage;
    EnterTown(stage);
    AddPaintings(200);
    Walker walker;
    FrameSeries warming;
    walker.Walk(warming, 240);

    FrameSeries series;
    const AsyncOperationPtr<> save = Venue::SaveGame();
    VenueFlow::ShowSavingFeedback(save);
    const double start = Engine::Time::WallSeconds();
    double saveSeconds = 0.0;
    for (int frame = 0; save->KeepWaiting() || frame < 240; ++frame) {
        walker.Walk(series, 1);
        if (save->KeepWaiting())
            saveSeconds = Engine::Time::WallSeconds() - start;
    }

    for ([[maybe_unused]] auto iteration : state)
        series.Report(state);
    state.counters["saved"] = save->Result().IsValid() ? 1.0 : 0.0;
    state.counters["save_ms"] = saveSeconds * 1000.0;
}

/// Seated at the easel in the square, with a fresh canvas.
ItemId SitDownAtEasel() {
    IActor& easel = FindActor(50);
    Items::ActorInventory::GiveItems(easel, ItemId(100), 1);
    Inject::Get<IEaselPaintingRunner>()->Begin(FindActor(1), easel, PaintingModeId(1));
    for (int frame = 0; frame < 180; ++frame)
        DrawnFrame();

    auto held = Items::ActorInventory::IterateItems(easel);
    return held.MoveNext() ? held.Current().reference : ItemId();
}

/// A stroke across the canvas, a few pixels a frame, as a finger draws it.
void Stroke(FrameSeries& series, int index) {
    constexpr int framesAStroke = 30;
    const Vec2 size(Window::Size());
    const Vec2 start = size * Vec2(0.3f + 0.05f * static_cast<float>(index % 5), 0.3f + 0.06f * (index % 7));
    const Vec2 step(size.x * 0.012f, size.y * 0.004f * static_cast<float>(index % 3 - 1));

    Fake::FingerDown(0, start);
    for (int frame = 1; frame < framesAStroke; ++frame) {
        series.Draw();
        Fake::FingerMove(0, start + step * static_cast<float>(frame));
    }
    Fake::FingerUp(0, start + step * static_cast<float>(framesAStroke));
    series.Draw();
    series.Draw();
}

/// Strokes `first` to `first + count - 1`, one after another.
void Strokes(FrameSeries& series, int count, int first = 0) {
    for (int stroke = first; stroke < first + count; ++stroke)
        Stroke(series, stroke);
}

void EaselStroke(benchmark::State& state) {
    Stage stage;
    EnterTown(stage);
    SitDownAtEasel();
    FrameSeries warming;
    Strokes(warming, 5);

    FrameSeries series;
    Strokes(series, 20);
    for ([[maybe_unused]] auto iteration : state)
        series.Report(state);
}

/// The easel left alone while the player thinks, in turns with strokes on the same canvas: a still screen at rest
/// should cost far less than a painted frame, and the strokes between the rests show whether painting is slower.
void EaselRest(benchmark::State& state) {
    Stage stage;
    EnterTown(stage);
    SitDownAtEasel();
    FrameSeries warming;
    Strokes(warming, 5);

    // The background's blur is done within two seconds of sitting down, so every rest after it is a still screen.
    FrameSeries resting;
    FrameSeries painting;
    for (int block = 0; block < 6; ++block) {
        for (int frame = 0; frame < 10; ++frame)
            warming.Draw();
        for (int frame = 0; frame < 100; ++frame)
            resting.Draw();
        Strokes(painting, 3, block * 3);
    }

    for ([[maybe_unused]] auto iteration : state)
        resting.Report(state);
    painting.ReportBeside(state, "painting_");
    state.counters["rest_over_painting_cpu"] = state.counters["cpu_ms"] / state.counters["painting_cpu_ms"];
}

/// The measuring of a painting as it is finished, from the capture of its pixels to the last measure.
void EaselAppraisal(benchmark::State& state) {
    Stage stage;
    EnterTown(stage);
    const ItemId painting = SitDownAtEasel();
    FrameSeries warming;
    Strokes(warming, 20);

    const auto analyser = Inject::Get<IArtworkAnalyser>();
    FrameSeries series;
    for (int frame = 0; frame < 60; ++frame)
        series.Draw();
    analyser->GenerateAnalysis(painting);
    int framesMeasuring = 0;
    while (!analyser->TryObtainAnalysis(painting) && framesMeasuring < 600) {
        series.Draw();
        ++framesMeasuring;
    }
    for (int frame = 0; frame < 60; ++frame)
        series.Draw();

    for ([[maybe_unused]] auto iteration : state)
        series.Report(state);
    state.counters["appraised"] = analyser->TryObtainAnalysis(painting) ? 1.0 : 0.0;
    state.counters["frames_measuring"] = framesMeasuring;
}

/// Where a prepared career's paintings are: nowhere in particular, or all in the player's bag, as a player keeps
/// what they have not sold.
enum class Kept { Anywhere, InTheBag };

/// A career in the slot, saved, and the title again.
void PrepareCareer(int slot, int paintings, Kept kept) {
    AwaitChange([slot] { return Venue::NewGame(SaveFileHandle(slot)); });
    for (const ItemId painting : AddPaintings(paintings)) {
        if (kept == Kept::InTheBag)
            Items::ActorInventory::GiveItems(FindActor(1), painting, 1);
    }
    Await(Venue::SaveGame());
    Await(Venue::QuitToMenu());
    RunUntil([] { return Venue::IsSceneReady().Data(); });
}

/// The game started, undrawn, with a career of 2 paintings in the first slot and one of 200 in the second.
void PrepareFewAndMany(Stage& stage, Kept kept) {
    Window::SkipDrawing(true);
    stage.game.Start();
    PrepareCareer(0, 2, kept);
    PrepareCareer(1, 200, kept);
    Window::SkipDrawing(false);
}

int AuthoredPaintings() {
    const auto items = Inject::Get<IItemDatabase>();
    int count = 0;
    for (const ItemId item : items->IterateCatalog()) {
        if (items->IsPainting(item) && items->GetPaintingData(item).IsAuthored())
            ++count;
    }
    return count;
}

struct Continued {
    double seconds = 0.0;
    int paintings = 0;
};

/// From the title's Continue until the player has control in the town, in real time and drawn: its seconds.
double ContinueFromTitle(int slot) {
    const AsyncOperationPtr<> operation = Venue::LoadGame(SaveFileHandle(slot));
    const double seconds = RunUntil([&] { return !operation->KeepWaiting(); });
    if (!operation->Result().IsValid())
        throw std::runtime_error(fmt::format("The career in slot {} did not continue", slot));
    return seconds;
}

/// Back to the title, and a second there.
void LeaveForTitle() {
    Await(Venue::QuitToMenu());
    RunUntil([] { return Venue::IsSceneReady().Data(); });
    for (int frame = 0; frame < 60; ++frame)
        DrawnFrame();
}

/// Continued and left again.
Continued ContinueCareer(int slot) {
    const Continued continued{.seconds = ContinueFromTitle(slot), .paintings = AuthoredPaintings()};
    LeaveForTitle();
    return continued;
}

/// The figures of each turn, by career.
template<class Figures>
struct Turns {
    std::vector<Figures> few;  ///< Of the career of 2 paintings in the first slot.
    std::vector<Figures> many; ///< Of the career of 200 in the second.
};

/// The two careers of PrepareFewAndMany, each measured by `measure(slot)` three times, in turns that begin with the
/// small one, so that a change in the machine's load falls on both.
template<class Measure>
auto InTurns(benchmark::State& state, Measure measure) {
    constexpr int rounds = 3;
    Turns<std::invoke_result_t<Measure, int>> turns;
    for ([[maybe_unused]] auto iteration : state) {
        for (int round = 0; round < rounds; ++round) {
            turns.few.push_back(measure(0));
            turns.many.push_back(measure(1));
        }
    }
    return turns;
}

/// `ratio`: continuing a career of 200 paintings over continuing one of 2, in turns, the median of each.
void Continue(benchmark::State& state) {
    Stage stage;
    PrepareFewAndMany(stage, Kept::Anywhere);

    const auto turns = InTurns(state, ContinueCareer);
    const auto median = [](const std::vector<Continued>& continued) {
        std::vector<double> seconds;
        for (const Continued& each : continued)
            seconds.push_back(each.seconds);
        std::ranges::sort(seconds);
        return seconds[seconds.size() / 2];
    };
    state.counters["seconds_2"] = median(turns.few);
    state.counters["seconds_200"] = median(turns.many);
    state.counters["ratio"] = median(turns.many) / median(turns.few);
    state.counters["paintings"] = turns.many.back().paintings;
    state.counters["load"] = LoadAverage();
}

/// The heap in use, in MB: what was freed counts no more, though the allocator may keep its pages, so careers
/// continued one after another in one process can be compared.
double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

struct ContinuedInTown {
    double seconds = 0.0;
    double heapMb = 0.0;
    double residentMb = 0.0;
    /// Back at the title.
    double leaveSeconds = 0.0;
    double titleHeapMb = 0.0;
    double titleResidentMb = 0.0;
};

/// From the title's Continue until the player has control, and the heap in use two seconds later; then back, and
/// the same a second after the title has come.
ContinuedInTown ContinueAndSettle(int slot) {
    const double seconds = ContinueFromTitle(slot);
    for (int frame = 0; frame < 120; ++frame)
        DrawnFrame();
    ContinuedInTown continued{
        .seconds = seconds, .heapMb = HeapInUse(), .residentMb = MemoryFigure("VmRSS:")};

    const double leaving = Engine::Time::WallSeconds();
    LeaveForTitle();
    continued.leaveSeconds = Engine::Time::WallSeconds() - leaving;
    continued.titleHeapMb = HeapInUse();
    continued.titleResidentMb = MemoryFigure("VmRSS:");
    return continued;
}

/// Continuing a career with 200 paintings in the bag against one with 2, in turns: the first turn of each finds
/// no paint cache on disk, and repaints all that the bag holds; the later ones read it. `cold_ratio` is the big
/// career's first continue over its last, what the missing cache costs it. `memory_ratio` is the
/// heap in use in the town with 200 over that with 2, in the last turn. What leaving the big career leaves behind:
/// `first_heap_mb_2` and `heap_mb_2` are the small career's heap in use before any big one and after the last,
/// `resident_mb_2` its resident size then, and `trimmed_resident_mb` the resident size back at the title once the
/// allocator has handed its free pages back to the system. `title_resident_mb` is the resident size at the title
/// after the last big career, and `title_kept_ratio` that over `trimmed_resident_mb`: how much the allocator still
/// holds free of what the process keeps; `resident_over_heap_2` and `title_resident_over_heap` are the resident
/// size over the heap in use, in the small career after the big one and at the title after the big one.
/// `leave_seconds_2` and `leave_seconds_200` are the last leaving of each for the title, until a second there has
/// passed.
void ContinueCarrying(benchmark::State& state) {
    Stage stage;
    PrepareFewAndMany(stage, Kept::InTheBag);

    const auto [few, many] = InTurns(state, ContinueAndSettle);

    state.counters["first_seconds_2"] = few.front().seconds;
    state.counters["first_seconds_200"] = many.front().seconds;
    state.counters["first_ratio"] = many.front().seconds / few.front().seconds;
    state.counters["cold_ratio"] = many.front().seconds / many.back().seconds;
    state.counters["seconds_2"] = few.back().seconds;
    state.counters["seconds_200"] = many.back().seconds;
    state.counters["ratio"] = many.back().seconds / few.back().seconds;
    state.counters["heap_mb_2"] = few.back().heapMb;
    state.counters["heap_mb_200"] = many.back().heapMb;
    state.counters["memory_ratio"] = many.back().heapMb / few.back().heapMb;
    state.counters["peak_resident_mb"] = MemoryFigure("VmHWM:");
    state.counters["first_heap_mb_2"] = few.front().heapMb;
    state.counters["resident_mb_2"] = few.back().residentMb;
    state.counters["resident_over_heap_2"] = few.back().residentMb / few.back().heapMb;
    state.counters["title_resident_mb"] = many.back().titleResidentMb;
    state.counters["title_resident_over_heap"] = many.back().titleResidentMb / many.back().titleHeapMb;
    state.counters["leave_seconds_2"] = few.back().leaveSeconds;
    state.counters["leave_seconds_200"] = many.back().leaveSeconds;
    // Trimmed here too, to tell the allocator's free pages from what is still in use.
    malloc_trim(0);
    state.counters["trimmed_resident_mb"] = MemoryFigure("VmRSS:");
    state.counters["title_kept_ratio"] = many.back().titleResidentMb / state.counters["trimmed_resident_mb"];
    state.counters["load"] = LoadAverage();
}

/// Continuing a career with 60 paintings in the bag against one with none, in turns, the first of each repainting
/// them and the second reading the paint cache: what the process keeps resident for each painting that the player
/// keeps, read two seconds after the player has control (`early_mb_a_painting`) and 35 seconds after, past the
/// paint cache's unload delay of 30 (`mb_a_painting`), each once the allocator has handed its free pages back.
/// Both are the difference of the last turns over the 60; `heap_mb_a_painting` is the later one of the heap in
/// use, which holds the driver's copies of the textures as well.
void KeptPaintings(benchmark::State& state) {
    constexpr int kept = 60;
    Stage stage;
    Window::SkipDrawing(true);
    stage.game.Start();
    PrepareCareer(0, 0, Kept::InTheBag);
    PrepareCareer(1, kept, Kept::InTheBag);
    Window::SkipDrawing(false);

    struct Reading {
        double earlyResidentMb = 0.0;
        double residentMb = 0.0;
        double heapMb = 0.0;
    };
    const auto settle = [](int slot) {
        ContinueFromTitle(slot);
        Reading reading;
        for (int frame = 0; frame < 35 * 60; ++frame) {
            DrawnFrame();
            if (frame == 120) {
                malloc_trim(0);
                reading.earlyResidentMb = MemoryFigure("VmRSS:");
            }
        }
        malloc_trim(0);
        reading.residentMb = MemoryFigure("VmRSS:");
        reading.heapMb = HeapInUse();
        LeaveForTitle();
        return reading;
    };

    Reading none;
    Reading many;
    for ([[maybe_unused]] auto iteration : state) {
        for (int round = 0; round < 2; ++round) {
            none = settle(0);
            many = settle(1);
        }
    }
    state.counters["resident_mb_0"] = none.residentMb;
    state.counters["resident_mb_60"] = many.residentMb;
    state.counters["early_mb_a_painting"] = (many.earlyResidentMb - none.earlyResidentMb) / kept;
    state.counters["mb_a_painting"] = (many.residentMb - none.residentMb) / kept;
    state.counters["heap_mb_a_painting"] = (many.heapMb - none.heapMb) / kept;
    state.counters["load"] = LoadAverage();
}

/// Taps where one of the town's spots shows, as a player would, and draws the frames of the walk there. Answers how
/// many of them saw through something.
int WalkToSpot(FrameSeries& series, std::string_view spot, int frames) {
    const GameObject* spots = Scenes::FindObject("Spots");
    const GameObject* place = spots ? spots->FindChild(spot) : nullptr;
    const Camera* camera = Camera::Main();
    if (!place || !camera)
        throw std::runtime_error(fmt::format("There is no spot {} to walk to, or no camera", spot));

    const Vec2 point(camera->WorldToScreenPoint(place->GetTransform().Position()));
    int seeingThrough = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == 0)
            Fake::MouseDown(point);
        else if (frame == 3)
            Fake::MouseUp(point);
        series.Draw();
        seeingThrough += IsSeeingThrough() ? 1 : 0;
    }

    const Vec3 reached = FindActor(1).Position() - place->GetTransform().Position();
    if (glm::length(Vec2(reached.x, reached.z)) > 1.5f)
        throw std::runtime_error(fmt::format("The painter did not reach {}", spot));
    return seeingThrough;
}

/// A new career from the title, with the driver's shader cache off, as at a player's very first start: every
/// frame after the curtains open, through the intro, ten seconds of walking, a walk to the lakeside that passes
/// behind the fountain and one on behind the blossom tree, drawn in real time. `ratio` is the worst of them over the
/// 100 ms that the player must never wait for; `seen_through_frames` counts those of the two walks that saw through
/// the fountain or the tree.
void Arrival(benchmark::State& state) {
    constexpr double worstAllowedSeconds = 0.1;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);

    Stage stage;
    stage.game.Start();
    RunUntil([] { return Venue::IsSceneReady().Data(); });

    LogCapture log;
    std::ignore = log.Take(LogLevel::Info);
    FrameSeries opened;
    bool hasLoadedTown = false;
    bool isOpen = false;
    // Opened once the intro begins: the title's own opening does not count, only that after the town's scene has
    // loaded.
    const auto frame = [&] {
        if (isOpen) {
            opened.Draw();
            return;
        }
        DrawnFrame();
        const bool opens = log.Take(LogLevel::Info, "Load SceneIntro") > 0;
        isOpen = hasLoadedTown && opens;
        hasLoadedTown = hasLoadedTown || log.Take(LogLevel::Info, "Scene load done") > 0;
    };
    const double start = Engine::Time::WallSeconds();
    if (!Careers::AwaitChange([] { return Venue::NewGame(SaveFileHandle(0)); }, frame))
        throw std::runtime_error("The venue kept refusing a new career; see the log.");
    const double secondsToPlay = Engine::Time::WallSeconds() - start;

    Walker walker;
    walker.Walk(opened, 600);
    int seenThrough = WalkToSpot(opened, "Lakeside", 360);
    seenThrough += WalkToSpot(opened, "WalkEast", 300);

    for ([[maybe_unused]] auto iteration : state)
        opened.Report(state);
    state.counters["ratio"] = state.counters["worst_ms"] / (worstAllowedSeconds * 1000.0);
    state.counters["seen_through_frames"] = seenThrough;
    state.counters["seconds_to_play"] = secondsToPlay;
    state.counters["metres"] = walker.metres;
}

} // namespace

MAROVANE_BENCHMARK("Career/Arrival", Arrival)->Iterations(1);
MAROVANE_BENCHMARK("Career/TownWalk", TownWalk)->Iterations(1);
MAROVANE_BENCHMARK("Career/TownWalkLogged", TownWalkLogged)->Iterations(1);
MAROVANE_BENCHMARK("Career/TownWalkQueued", TownWalkQueued)->Iterations(1);
MAROVANE_BENCHMARK("Career/TownWalkLensFade", TownWalkLensFade)->Iterations(1);
MAROVANE_BENCHMARK("Career/TownAutosave", TownAutosave)->Iterations(1);
MAROVANE_BENCHMARK("Career/EaselStroke", EaselStroke)->Iterations(1);
MAROVANE_BENCHMARK("Career/EaselRest", EaselRest)->Iterations(1);
MAROVANE_BENCHMARK("Career/EaselAppraisal", EaselAppraisal)->Iterations(1);
MAROVANE_BENCHMARK("Career/Continue", Continue)->Iterations(1);
MAROVANE_BENCHMARK("Career/ContinueCarrying", ContinueCarrying)->Iterations(1);
MAROVANE_BENCHMARK("Career/KeptPaintings", KeptPaintings)->Iterations(1);

} // namespace Marovane::Bench
