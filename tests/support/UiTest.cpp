/*
 * Drives the UI from tests by faking mouse events and then stepping frames, so that the game
 * handles them as it would a player's. The constructor registers the types first, because the
 * event system's template is loaded after them. Gestures build on one another: Tap and Drag are
 * made of Press, MoveTo and Release, in pixel coordinates that ScreenArea can supply. Drawing is
 * skipped except within Photograph.
 */
#include "support/UiTest.h"

#include "engine/audio/RegisterTypes.h"
#include "engine/base/Text.h"
#include "engine/input/InputSystem.h"
#include "engine/os/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/RegisterTypes.h"
#include "framework/flow/RegisterTypes.h"
#include "framework/services/RegisterTypes.h"
#include "game/core/RegisterTypes.h"
#include "game/widgets/RegisterTypes.h"
#include "support/FakeDevices.h"

namespace Engine {

UiTest::UiTest() : GraphicsTest(Window::firstSize) {
    RegisterUiTypes(Types());
    Tolvex::Flow::RegisterTypes(Types());

    // The shared templates carry the game's widgets and their sounds, and the labels' language fonts.
    RegisterAudioTypes(Types());
    Tolvex::Services::RegisterTypes(Types());
    Marovane::RegisterCoreTypes(Types());
    Marovane::UI::RegisterWidgetTypes(Types());
    Window::SkipDrawing(true);

    // Input updates as a frame begins, so an event faked just before Step is handled within that
    // step.
    FrameLoop::On(FramePhase::Begin).Add(&InputSystem::Get(), &InputSystem::Update);
    Assets::Load<Template>("ui/EventSystem")->Instantiate();
}

GameObject& UiTest::ShowScreen(const std::string& children) {
    // Each line of the list is indented by two spaces, which keeps nested YAML under "children:".
    GameObject& screen = SpawnYaml("template: ui/Screen\nchildren:\n  " + ReplaceAll(children, "\n", "\n  "));
    Step(2);
    return screen;
}

GameObject& UiTest::Find(std::string_view name) {
    GameObject* object = Scenes::FindObject(name, Inactive::Include);
    if (!object)
        throw std::logic_error(fmt::format("Nothing is called '{}'.", name));
    return *object;
}

Rect UiTest::ScreenArea(std::string_view name) {
    const auto& rect = Get<RectTransform>(name);
    const Camera* camera = Canvas::Of(rect.Owner())->EventCamera();
    return Rect::FromMinMax(rect.LocalToScreenPoint(rect.LocalRect().Min(), camera),
                            rect.LocalToScreenPoint(rect.LocalRect().Max(), camera));
}

void UiTest::Press(Vec2 point) {
    Fake::MouseDown(point);
    Step();
}

void UiTest::MoveTo(Vec2 point) {
    Fake::MouseMove(point);
    Step();
}

void UiTest::Release(Vec2 point) {
    Fake::MouseUp(point);
    Step(2);
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Counting from 1 skips the point already pressed. With 8 frames the moves go from an eighth
    // of the way to exactly `to`, so the release adds no jump.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release(to);
}

Bitmap UiTest::Photograph() {
    // Only this one step draws, and the screenshot then reads its result.
    Window::SkipDrawing(false);
    Step();
    Window::SkipDrawing(true);
    return Graphics::Screenshot();
}

} // namespace Engine
