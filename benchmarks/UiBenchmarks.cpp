#include "Harness.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Window.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"
#include "framework/flow/InstantiatableCanvas.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/items/entries/ItemEntry.h"
#include "game/saving/Marshaller.h"
#include "game/screens/items/InventoryUI.h"
#include "game/screens/records/ControlData.h"
#include "game/widgets/typewriter/TypewriterRunner.h"

namespace Marovane::Bench {
namespace {

/// A screen filled with 200 of the shared controls.
Canvas& ShowWidgets() {
    Assets::AddYaml("Grid",
                    "!Template {template: ui/Screen, components: [!GridLayout {cellSize: [124, 34]}]}");
    GameObject& screen = Assets::Load<Template>("Grid")->Instantiate();

    const std::array kinds = {"ui/PrimaryButton", "ui/Toggle", "ui/Slider", "ui/Body", "ui/IconButton"};
    for (std::size_t i = 0; i < 200; ++i) {
        GameObject& widget =
            Assets::Load<Template>(kinds[i % kinds.size()])->Instantiate({.parent = &screen});
        if (auto* label = widget.GetComponentInChildren<Label>())
            label->SetText(fmt::format("Item {}", i));
    }
    // Long enough for the sliders' trailing rings to settle on their handles.
    Stage::Step(60);
    return screen.RequireComponent<Canvas>();
}

struct SheetObjectData : FlowObject {
    std::vector<Stringable> FLOW_FIELD(names, std::vector<Stringable>(50, LocalizedString("item", "Item")));
    std::vector<bool> FLOW_FIELD(isOffered, std::vector<bool>(50, true));
    std::vector<UI::ToggleData> FLOW_FIELD(toggles, std::vector<UI::ToggleData>(50));
    std::vector<UI::SliderData> FLOW_FIELD(sliders, std::vector<UI::SliderData>(50, {1.0f, 0.0f, 2.0f}));
};

class SheetCanvas final : public InstantiatableCanvas<SheetObjectData> {};

/// Four lists of 50 controls, each bound to an element of its own.
Canvas& ShowBoundWidgets() {
    Global<TypeRegistry>().Add<SheetCanvas>();
    Assets::AddYaml("BoundGrid", R"(!Template
template: ui/Screen
components: [!SheetCanvas {}, !GridLayout {cellSize: [124, 34]}]
children:
  - template: ui/Body
    text: "{0}"
    components:
      - !ReplaceableText
      - !TextFlowComponent {<<: &item {isGroup: true, allocationMode: DynamicallyAllocated}, parameters: ["names[]"]}
  - template: ui/PrimaryButton
    text: Buy
    components: [!SetInteractableFlowComponent {<<: *item, isInteractable: "isOffered[]"}]
  - template: ui/Toggle
    components: [!SettingsToggle {toggle: .}, !ToggleFlowComponent {<<: *item, toggleData: "toggles[]"}]
  - template: ui/Slider
    components: [!SettingsSlider {slider: .}, !SliderFlowComponent {<<: *item, sliderData: "sliders[]"}])");

    GameObject& screen = Assets::Load<Template>("BoundGrid")->Instantiate();
    Stage::Step(30);
    if (screen.GetComponentsInChildren<FlowComponent>().size() != 200)
        throw std::logic_error("The lists were not filled.");
    return screen.RequireComponent<Canvas>();
}

void MeasureIdle(benchmark::State& state, Canvas& (*show)()) {
    const Stage stage;
    const Canvas& canvas = show();
    const Canvas::Statistics settled = canvas.Totals();
    ReportAllocations(state, [] { Stage::Step(); });
    state.counters["draws"] = Graphics::Statistics().drawCalls;

    Window::SkipDrawing(true);
    Time(state, [] { Stage::Step(); });
    state.counters["layouts"] = canvas.Totals().layouts - settled.layouts;
    state.counters["rebuilds"] = canvas.Totals().meshRebuilds - settled.meshRebuilds;
}

void IdleWidgets(benchmark::State& state) {
    MeasureIdle(state, ShowWidgets);
}

void IdleScreen(benchmark::State& state) {
    MeasureIdle(state, ShowBoundWidgets);
}

/// As a counter or a typewriter does: one text changes in every frame.
void ChangingLabel(benchmark::State& state) {
    const Stage stage;
    Label& label = *ShowWidgets().Owner().GetComponentInChildren<Label>();
    Window::SkipDrawing(true);
    Time(state, [&, count = 0]() mutable {
        label.SetText(std::to_string(++count % 1000));
        Stage::Step();
    });
}

/// A spoken line typed into its label, a frame at a time, as a dialogue window does. Its text is laid out when it is
/// given and never while it is uncovered, so that no word jumps to the next row.
void TypingLine(benchmark::State& state) {
    const Stage stage;
    Assets::AddYaml("Line", "!Template {template: ui/Screen, children: [{name: Line, template: ui/Body}]}");
    GameObject& screen = Assets::Load<Template>("Line")->Instantiate();
    Label& label = *screen.GetComponentInChildren<Label>();
    const Canvas& canvas = screen.RequireComponent<Canvas>();
    UI::TypewriterRunner runner(Assets::Load<UI::TypewriterRunnerConfig>("dialogue/Typewriter/Quiet"));
    const std::array lines = {
        "You will be the painter, then. <b>Welcome</b>, welcome! We have waited fifty years for one.",
        "Three canvases, a little money[pause=0.4/] and the square to yourself. Sell one, and come back.",
    };

    int lineCount = 0;
    int frameCount = 0;
    int layoutsOfNewLines = 0;
    int layoutsWhileTyping = 0;
    Window::SkipDrawing(true);
    Time(state, [&] {
        const bool isNewLine = runner.IsDone() || lineCount == 0;
        if (isNewLine)
            runner.SetText(lines[lineCount++ % lines.size()]);

        const int before = canvas.Totals().layouts;
        runner.Update();
        runner.Output(label);
        Stage::Step();
        (isNewLine ? layoutsOfNewLines : layoutsWhileTyping) += canvas.Totals().layouts - before;
        frameCount += !isNewLine;
    });
    state.counters["lines"] = lineCount;
    state.counters["frames_a_line"] = static_cast<double>(frameCount) / lineCount;
    state.counters["layouts_a_line"] = static_cast<double>(layoutsOfNewLines) / lineCount;
    state.counters["layouts_while_typing"] = layoutsWhileTyping;
}

/// Three cards over a background: every pixel is covered two or three times.
void DrawFullScreen(benchmark::State& state) {
    const Stage stage;
    Assets::Load<Template>("ui/WidgetSheet")->Instantiate();
    Stage::Step(3);
    Time(state, [] {
        Stage::Step();
        Graphics::Finish();
    });
}

/// The bag in the town, with twelve tiles, each showing its item as a model; or none, and so only the tiles.
struct Bag {
    explicit Bag(bool hasModels) {
        Window::SkipDrawing(true);
        stage.game.StartIn("Game");
        Stage::Step(10);
        if (!Saving::Marshaller::IsLoaded())
            Saving::Marshaller::Load({});
        Stage::Step(120);

        const std::array entries = {
            "Canvases/Square",     "Canvases/Portrait",    "Canvases/Landscape",
            "Canvases/Round",      "Brushes/Round",        "Brushes/Bristle",
            "Brushes/Crayon",      "Brushes/Sponge",       "Furnishings/PineBoards",
            "Furnishings/Parlour", "Furnishings/Workshop", "Furnishings/Conservatory"};
        std::vector<UI::InventoryItemUIData> tiles;
        for (const char* entry : entries) {
            const ItemId item = Assets::Load<ItemEntryBase>(fmt::format("items/{}", entry))->Reference();
            tiles.push_back(
                {.name = ConstString(entry), .itemStack = ItemStack(hasModels ? item : ItemId())});
        }

        screen.emplace();
        screen->Data().items = tiles;
        screen->Data().selectedItem = UI::SelectedIndexData(4); // A brush, which sways.
        screen->Show();
        Stage::Step(60);

        for (Canvas* each : Canvas::AllCanvases()) {
            if (each->Owner().GetComponent<UI::InventoryCanvas>())
                canvas = each;
        }
        if (!canvas)
            throw std::logic_error("The bag is not showing.");
    }

    Stage stage;
    std::optional<UI::InventoryUI> screen; ///< Made once the game has its services.
    const Canvas* canvas = nullptr;
};

int DrawsOfOneFrame() {
    Window::SkipDrawing(false);
    Stage::Step();
    Window::SkipDrawing(true);
    return Graphics::Statistics().drawCalls;
}

/// Of the main thread, without drawing: the median of several runs.
double SecondsPerFrame() {
    std::array<double, 7> runs{};
    for (double& run : runs) {
        const double start = Engine::Time::WallSeconds();
        Stage::Step(30);
        run = (Engine::Time::WallSeconds() - start) / 30.0;
    }
    std::ranges::sort(runs);
    return runs[runs.size() / 2];
}

/// The bag of tiles with their models, against the same bag without them, in the town, which allocates a little in
/// each frame of its own. The selected model sways, as in play.
void IdleModels(benchmark::State& state) {
    int flatDraws = 0;
    double flatSeconds = 0.0;
    {
        const Bag flat(false);
        ReportAllocations(state, [] { Stage::Step(); });
        state.counters["allocationsWithoutModels"] = state.counters["allocations"];
        flatDraws = DrawsOfOneFrame();
        flatSeconds = SecondsPerFrame();
    }

    const Bag models(true);
    const Canvas::Statistics settled = models.canvas->Totals();
    ReportAllocations(state, [] { Stage::Step(); });
    state.counters["draws"] = DrawsOfOneFrame();
    state.counters["drawsWithoutModels"] = flatDraws;

    Time(state, [] { Stage::Step(); });
    state.counters["ratio"] = SecondsPerFrame() / flatSeconds;
    state.counters["layouts"] = models.canvas->Totals().layouts - settled.layouts;
    state.counters["rebuilds"] = models.canvas->Totals().meshRebuilds - settled.meshRebuilds;
}

/// Eight bubbles over heads, upright and turned under a camera that looks down as the town's does, all standing
/// `across` from the middle of the view, each a little higher and further than the last: at 1, over its sides,
/// where each frame's layout brings them in.
void ShowBubbles(float across) {
    Assets::AddYaml("Bubble", R"(!Template
rect: {size: [300, 90]}
scale: 0.01
rotation: [-25, 20, 0]
components: [!Canvas {mode: World, takesInput: false}]
children:
  - name: Body
    rect: Fill
    components: [!Panel {radius: 22}, !StaysClearOfOthers {tail: Tail}]
    children: [{name: Tail, rect: {anchor: Bottom, size: 20}, rotation: [0, 0, 45], components: [!Panel {}]}])");
    Assets::AddYaml("Eye", "!Template {rotation: [25, 0, 0], components: [!Camera {fieldOfView: 40}]}");

    GameObject& eye = Assets::Load<Template>("Eye")->Instantiate();
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 at(side * across * (3.4f + 0.1f * float(i)), -1.2f + 0.43f * float(i),
                      6.0f + 0.2f * float(i));
        Assets::Load<Template>("Bubble")->Instantiate({.parent = &eye}).GetTransform().SetLocalPosition(at);
    }
    Stage::Step(60);
}

/// The frame of bubbles that come in from the sides, against that of the same bubbles well within the view, which
/// stay where they are.
void BubblesAtTheSides(benchmark::State& state) {
    double withinSeconds = 0.0;
    {
        const Stage stage;
        Window::SkipDrawing(true);
        ShowBubbles(0.3f);
        ReportAllocations(state, [] { Stage::Step(); });
        state.counters["allocationsWithin"] = state.counters["allocations"];
        withinSeconds = SecondsPerFrame();
    }

    const Stage stage;
    Window::SkipDrawing(true);
    ShowBubbles(1.0f);
    ReportAllocations(state, [] { Stage::Step(); });
    Time(state, [] { Stage::Step(); });
    state.counters["ratio"] = SecondsPerFrame() / withinSeconds;
}

/// The town's corner toggles with their hints up, each leaning at its toggle now and then as in play, against the
/// same hints held still.
void LeaningHints(benchmark::State& state) {
    const Stage stage;
    Assets::AddYaml("Corner", R"(!Template
template: ui/Screen
children:
  - name: Easel
    template: ui/PopupToggle
    rect: {anchor: BottomRight, size: 88, margin: 24}
    overrides: {Hint: {active: true}, Words: {text: Set up your easel}}
  - name: Table
    template: ui/PopupToggle
    icon: picture
    rect: {anchor: BottomRight, size: 88, margin: [24, 128]}
    overrides: {Hint: {active: true}, Words: {text: Show your work here}})");
    GameObject& screen = Assets::Load<Template>("Corner")->Instantiate();
    const std::vector<Animator*> leans = screen.GetComponentsInChildren<Animator>();
    if (leans.size() != 2)
        throw std::logic_error("The hints do not lean.");

    const auto lean = [&](bool isLeaning) {
        for (Animator* each : leans)
            each->SetEnabled(isLeaning);
    };
    const Work leaning = [&] {
        lean(true);
        Stage::Step();
    };
    const Work still = [&] {
        lean(false);
        Stage::Step();
    };

    Window::SkipDrawing(true);
    Stage::Step(3);
    const Canvas& canvas = screen.RequireComponent<Canvas>();
    const Canvas::Statistics settled = canvas.Totals();
    constexpr int framesOfOneLean = 144; // 2.4 s at 60 frames a second.
    lean(true);
    Stage::Step(framesOfOneLean);
    state.counters["rebuilds_a_frame"] =
        static_cast<double>(canvas.Totals().meshRebuilds - settled.meshRebuilds) / framesOfOneLean;
    state.counters["layouts_a_frame"] =
        static_cast<double>(canvas.Totals().layouts - settled.layouts) / framesOfOneLean;

    Time(state, leaning);
    ReportRatio(state, leaning, still);
}

MAROVANE_BENCHMARK("Ui/IdleWidgets", IdleWidgets);
MAROVANE_BENCHMARK("Ui/IdleScreen", IdleScreen);
MAROVANE_BENCHMARK("Ui/IdleScreenWithModels", IdleModels);
MAROVANE_BENCHMARK("Ui/ChangingLabel", ChangingLabel);
MAROVANE_BENCHMARK("Ui/DrawFullScreen", DrawFullScreen);
MAROVANE_BENCHMARK("Ui/TypingLine", TypingLine);
MAROVANE_BENCHMARK("Ui/BubblesAtTheSides", BubblesAtTheSides);
MAROVANE_BENCHMARK("Ui/LeaningHints", LeaningHints);

} // namespace
} // namespace Marovane::Bench
