#include "Harness.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Window.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"
#include "framework/flow/InstantiatableCanvas.h"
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
    Stage::Step(3);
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

MAROVANE_BENCHMARK("Ui/IdleWidgets", IdleWidgets);
MAROVANE_BENCHMARK("Ui/IdleScreen", IdleScreen);
MAROVANE_BENCHMARK("Ui/ChangingLabel", ChangingLabel);
MAROVANE_BENCHMARK("Ui/DrawFullScreen", DrawFullScreen);
MAROVANE_BENCHMARK("Ui/TypingLine", TypingLine);

} // namespace
} // namespace Marovane::Bench
