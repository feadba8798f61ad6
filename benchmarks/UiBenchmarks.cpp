#include "Harness.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Window.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"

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

void IdleWidgets(benchmark::State& state) {
    const Stage stage;
    const Canvas& canvas = ShowWidgets();
    const Canvas::Statistics settled = canvas.Totals();
    ReportAllocations(state, [] { Stage::Step(); });
    state.counters["draws"] = Graphics::Statistics().drawCalls;

    Window::SkipDrawing(true);
    Time(state, [] { Stage::Step(); });
    state.counters["layouts"] = canvas.Totals().layouts - settled.layouts;
    state.counters["rebuilds"] = canvas.Totals().meshRebuilds - settled.meshRebuilds;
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
MAROVANE_BENCHMARK("Ui/ChangingLabel", ChangingLabel);
MAROVANE_BENCHMARK("Ui/DrawFullScreen", DrawFullScreen);

} // namespace
} // namespace Marovane::Bench
