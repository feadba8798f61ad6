#include "runner/Steps.h"

#include "engine/base/Folders.h"
#include "engine/base/Text.h"
#include "engine/os/Application.h"
#include "engine/scene/Scenes.h"
#include "runner/Monkey.h"
#include "runner/Sight.h"
#include "support/FakeDevices.h"
#include "support/FigurineVrm.h"

namespace Marovane::Runner {
namespace {

constexpr double usualPatience = 20.0;
constexpr int tapFrames = 3;

template<class T>
T Value(const DataNode& node) {
    DataReader reader;
    return ReadAs<T>(node, reader);
}

template<class T>
T Option(const DataNode& step, std::string_view key, T fallback) {
    const DataNode* node = step.IsMap() ? step.Find(key) : nullptr;
    return node ? Value<T>(*node) : fallback;
}

/// A step's main value is written alone, or under a key when the step has options.
const std::string& Subject(const DataNode& step, std::string_view key) {
    return (step.IsMap() ? step.At(key) : step).Text();
}

void Require(Playthrough& play, const DataNode& step, const std::function<bool()>& condition,
             const std::function<std::string()>& complaint) {
    if (!play.WaitUntil(condition, Option(step, "within", usualPatience)))
        throw StepFailure(complaint());
}

// Finding things

/// Scripts count shares of an area from its top left, as one does in a screenshot.
Vec2 PointIn(const Rect& area, Vec2 share) {
    return area.Min() + Vec2(share.x, 1.0f - share.y) * area.Size();
}

/// A person is tapped where they show, as a player would, even if someone stands before their middle.
Vec2 TapPointOf(const Sighting& sighting, Vec2 share) {
    const bool isMiddle = share == Vec2(0.5f);
    return isMiddle && sighting.tapPoint ? *sighting.tapPoint : PointIn(sighting.area, share);
}

/// With the share of it that is to be tapped, it waits as well until the control that the thing is part of would
/// take the tap: a button that is covered, faint or switched off is not yet there to be tapped, and the step fails
/// saying why.
Sighting AwaitSighting(Playthrough& play, const DataNode& step, std::optional<Vec2> tapAt = std::nullopt) {
    const std::string& name = Subject(step, "on");
    std::optional<Sighting> sighting;
    std::string unreachable;
    Require(
        play, step,
        [&] {
            sighting = FindOnScreen(name);
            return sighting &&
                   (!tapAt || WouldTakeATap(*sighting, TapPointOf(*sighting, *tapAt), &unreachable));
        },
        [&] {
            if (sighting)
                return fmt::format("'{}' is on screen, but {}", name, unreachable);
            return fmt::format("'{}' is not on screen, which reads: {}", name,
                               fmt::join(VisibleTexts(), " | "));
        });
    return *sighting;
}

bool IsNamed(const DataNode& step) {
    return step.IsScalar() || (step.IsMap() && step.Find("on"));
}

/// The named thing's part of the screen, or the whole window.
Rect AreaOf(Playthrough& play, const DataNode& step) {
    return IsNamed(step) ? AwaitSighting(play, step).area : Window::SafeArea();
}

/// Where a tap or a hold goes: into a thing once it would take it, or into the window.
Vec2 TapPointOf(Playthrough& play, const DataNode& step) {
    const Vec2 share = step.IsList() ? Value<Vec2>(step) : Option(step, "at", Vec2(0.5f));
    if (!IsNamed(step))
        return PointIn(Window::SafeArea(), share);

    return TapPointOf(AwaitSighting(play, step, share), share);
}

bool IsTextShown(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

// The hands

/// With a key, it goes down and up with the button, in the same frames.
void Press(Playthrough& play, Vec2 point, int frames, SDL_Scancode key = SDL_SCANCODE_UNKNOWN) {
    if (key != SDL_SCANCODE_UNKNOWN)
        Fake::KeyDown(key);
    Fake::MouseDown(point);
    play.Step(frames);
    if (key != SDL_SCANCODE_UNKNOWN)
        Fake::KeyUp(key);
    Fake::MouseUp(point);

    // The button may be the one that quits.
    for (int frame = 0; frame < tapFrames && !Application::IsQuitRequested(); ++frame)
        play.Step();
}

SDL_Scancode KeyCalled(const DataNode& name) {
    const SDL_Scancode key = SDL_GetScancodeFromName(name.Text().c_str());
    if (key == SDL_SCANCODE_UNKNOWN)
        name.Fail(fmt::format("SDL has no key called '{}'", name.text));
    return key;
}

/// `times` taps the same point again at once, as a hasty player's double click does, without waiting for the
/// control to take it; `withKey` presses a key in the same frames as each tap.
void Tap(Playthrough& play, const DataNode& step) {
    const Vec2 point = TapPointOf(play, step);
    const int times = Option(step, "times", 1);
    if (times < 1)
        step.At("times").Fail("a tap is made once or more");
    const DataNode* withKey = step.IsMap() ? step.Find("withKey") : nullptr;
    const SDL_Scancode key = withKey ? KeyCalled(*withKey) : SDL_SCANCODE_UNKNOWN;

    for (int tap = 0; tap < times && !Application::IsQuitRequested(); ++tap)
        Press(play, point, tapFrames, key);
}

void Hold(Playthrough& play, const DataNode& step) {
    Press(play, TapPointOf(play, step),
          static_cast<int>(Option(step, "seconds", 1.0) / Playthrough::frameSeconds));
}

void Drag(Playthrough& play, const DataNode& step) {
    const Rect area = AreaOf(play, step);
    const auto shares = Value<std::vector<Vec2>>(step.At("through"));
    if (shares.size() < 2)
        step.Fail("a drag goes through two points or more");

    const double legSeconds = Option(step, "seconds", 0.5) / static_cast<double>(shares.size() - 1);
    const int legFrames = std::max(1, static_cast<int>(legSeconds / Playthrough::frameSeconds));
    const bool isFinger = Option(step, "finger", false);
    const auto press = [isFinger](Vec2 point) {
        isFinger ? Fake::FingerDown(0, point) : Fake::MouseDown(point);
    };
    const auto move = [isFinger](Vec2 point) {
        isFinger ? Fake::FingerMove(0, point) : Fake::MouseMove(point);
    };
    const auto lift = [isFinger](Vec2 point) { isFinger ? Fake::FingerUp(0, point) : Fake::MouseUp(point); };
    press(PointIn(area, shares.front()));
    play.Step();

    for (std::size_t leg = 1; leg < shares.size(); ++leg) {
        for (int frame = 1; frame <= legFrames; ++frame) {
            move(PointIn(area, Lerp(shares[leg - 1], shares[leg], float(frame) / float(legFrames))));
            play.Step();
        }
    }

    if (Option(step, "release", true))
        lift(PointIn(area, shares.back()));
    play.Step(tapFrames);
}

void Wheel(Playthrough& play, const DataNode& step) {
    Fake::Wheel(Value<int>(step));
    play.Step(tapFrames);
}

/// `{name: Return, seconds: 2}` holds the key down, and it repeats as a desktop's keyboard does: after half a
/// second, thirty times a second. `[Escape, Return]` presses keys together, in the same frames.
void PressKey(Playthrough& play, const DataNode& step) {
    const DataNode& names = step.IsMap() ? step.At("name") : step;
    std::vector<SDL_Scancode> keys;
    if (names.IsList()) {
        for (const DataNode& name : names.List())
            keys.push_back(KeyCalled(name));
    } else {
        keys.push_back(KeyCalled(names));
    }

    constexpr int repeatDelayFrames = 30;
    constexpr int repeatFrames = 2;
    const int heldFrames =
        std::max(tapFrames, static_cast<int>(Option(step, "seconds", 0.0) / Playthrough::frameSeconds));
    for (const SDL_Scancode key : keys)
        Fake::KeyDown(key);
    for (int frame = 1; frame <= heldFrames && !Application::IsQuitRequested(); ++frame) {
        play.Step();
        if (frame >= repeatDelayFrames && frame % repeatFrames == 0)
            for (const SDL_Scancode key : keys)
                Fake::KeyDown(key, true);
    }

    for (const SDL_Scancode key : keys)
        Fake::KeyUp(key);
    play.Step(tapFrames);
}

/// `pad: unplug` pulls it out; otherwise the buttons and sticks are held together for the seconds, then let go,
/// with the key of `withKey` held in the same frames.
void UsePad(Playthrough& play, const DataNode& step) {
    if (step.IsScalar() && step.Text() == "unplug") {
        play.UnplugPad();
        play.Step(tapFrames);
        return;
    }

    Fake::Controller& pad = play.Pad();
    std::vector<SDL_GameControllerButton> buttons;
    std::vector<SDL_GameControllerAxis> triggers;
    for (const std::string& name : Option(step, "press", std::vector<std::string>())) {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        const SDL_GameControllerAxis trigger = SDL_GameControllerGetAxisFromString(name.c_str());
        if (button != SDL_CONTROLLER_BUTTON_INVALID)
            buttons.push_back(button);
        else if (trigger == SDL_CONTROLLER_AXIS_TRIGGERLEFT || trigger == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
            triggers.push_back(trigger);
        else
            step.At("press").Fail(fmt::format("SDL's gamepads have no button called '{}'", name));
    }

    const DataNode* withKey = step.Find("withKey");
    const SDL_Scancode key = withKey ? KeyCalled(*withKey) : SDL_SCANCODE_UNKNOWN;

    if (key != SDL_SCANCODE_UNKNOWN)
        Fake::KeyDown(key);
    for (const auto button : buttons)
        pad.SetButton(button, true);
    for (const auto trigger : triggers)
        pad.SetTrigger(trigger, true);
    pad.SetLeftStick(Option(step, "leftStick", Vec2(0.0f)));
    pad.SetRightStick(Option(step, "rightStick", Vec2(0.0f)));
    play.Step(std::max(1, static_cast<int>(Option(step, "seconds", 0.1) / Playthrough::frameSeconds)));

    if (key != SDL_SCANCODE_UNKNOWN)
        Fake::KeyUp(key);
    for (const auto button : buttons)
        pad.SetButton(button, false);
    for (const auto trigger : triggers)
        pad.SetTrigger(trigger, false);
    pad.SetLeftStick(Vec2(0.0f));
    pad.SetRightStick(Vec2(0.0f));
    play.Step(tapFrames);
}

void Type(Playthrough& play, const DataNode& step) {
    for (const char32_t letter : ToCodePoints(step.Text())) {
        Fake::Type(ToUtf8({&letter, 1}).c_str());
        play.Step();
    }
}

// The desktop

void Resize(Playthrough& play, const DataNode& step) {
    Window::Resize(Value<Vec2i>(step));
    play.Step(tapFrames);
}

void SetFocus(Playthrough& play, const DataNode& step) {
    const Uint8 change = step.Bool() ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    SDL_PushEvent(&event);
    play.Step(tapFrames);
}

/// The steps inside it run while the game is closed.
void Restart(Playthrough& play, const DataNode& step) {
    play.Quit();
    RunSteps(play, step);
    play.Start();
}

void Check(std::error_code error) {
    if (error)
        throw StepFailure(error.message());
}

void WriteFile(Playthrough&, const DataNode& step) {
    const Path path = Folders::PersistentData() / step.At("path").Text();
    Check(Files().CreateFolders(path.parent_path()));
    Check(Files().WriteAll(path, AsBytes(step.At("text").Text())));
}

/// A model of the player's own: our figurine, written as another program would write it.
void WriteModel(Playthrough&, const DataNode& step) {
    const Path path = Folders::PersistentData() / step.At("path").Text();
    const std::string title = Option<std::string>(step, "name", "Clay Figure");
    Check(Files().CreateFolders(path.parent_path()));
    Check(Files().WriteAll(path, FigurineVrm::Make(1, title).Write()));
}

void RemoveFile(Playthrough&, const DataNode& step) {
    const Path path = Folders::PersistentData() / step.Text();
    if (!Files().Exists(path))
        throw StepFailure("there is no " + path.string());
    Check(Files().RemoveAll(path));
}

// The eyes

void WaitUntilGone(Playthrough& play, const DataNode& step) {
    const std::string& name = Subject(step, "on");
    Require(
        play, step, [&] { return !FindOnScreen(name); }, [&] { return "'" + name + "' is still on screen"; });
}

/// A sign or a name that the window's edge cuts reads as half a word: all of it is to lie within the window.
void ExpectWhole(Playthrough& play, const DataNode& step) {
    const std::string& name = Subject(step, "on");
    std::optional<Rect> cut;
    const auto isWhole = [&] {
        const auto thing = FindOnScreen(name);
        if (!thing)
            return false;

        const Rect window = Window::SafeArea();
        cut = thing->area;
        const bool isInside = glm::all(glm::greaterThanEqual(cut->Min(), window.Min())) &&
                              glm::all(glm::lessThanEqual(cut->Max(), window.Max()));
        return isInside;
    };
    const auto complaint = [&] {
        if (!cut)
            return fmt::format("'{}' is not on screen", name);
        return fmt::format(
            "'{}' is cut by the window's edge: it stands from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", name,
            cut->Min().x, cut->Min().y, cut->Max().x, cut->Max().y);
    };
    Require(play, step, isWhole, complaint);
}

void ExpectAt(Playthrough& play, const DataNode& step) {
    const std::string& name = step.At("on").Text();
    const std::string& place = step.At("place").Text();
    const auto isThere = [&] {
        const auto thing = FindOnScreen(name);
        const auto mark = FindOnScreen(place);
        if (!thing || !mark)
            return false;

        const Vec2 foot(thing->area.Center().x, thing->area.Min().y);
        return glm::distance(foot, mark->area.Center()) < thing->area.Size().y * 0.25f;
    };
    Require(play, step, isThere, [&] { return fmt::format("'{}' does not stand at '{}'", name, place); });
}

void ExpectText(Playthrough& play, const DataNode& step) {
    const std::string& text = Subject(step, "text");
    Require(
        play, step, [&] { return IsTextShown(text); },
        [&] {
            return fmt::format("no label holds '{}'; they read: {}", text, fmt::join(VisibleTexts(), " | "));
        });
}

void ExpectScene(Playthrough& play, const DataNode& step) {
    Require(
        play, step, [&] { return Scenes::Active().Name() == Subject(step, "name"); },
        [] { return "the scene is " + Scenes::Active().Name(); });
}

void ExpectLog(Playthrough& play, const DataNode& step) {
    const std::string& text = Subject(step, "text");
    Require(
        play, step, [&] { return play.TakeLogged(text); }, [&] { return "'" + text + "' was not logged"; });
}

/// The draws of the latest frame, over every camera and pass, within `atLeast` and `atMost`.
void ExpectDraws(Playthrough& play, const DataNode& step) {
    const int atLeast = Option(step, "atLeast", 0);
    const int atMost = Option(step, "atMost", std::numeric_limits<int>::max());
    int draws = 0;
    Require(
        play, step,
        [&] {
            draws = play.CountDraws();
            return draws >= atLeast && draws <= atMost;
        },
        [&] { return fmt::format("the frame took {} draws, not {} to {}", draws, atLeast, atMost); });
    Log::Info("Draws: {}", draws);
}

/// Whether a thing is switched on or off, behind the camera as well as in view.
void ExpectSwitched(Playthrough& play, const DataNode& step) {
    const std::string& name = step.At("on").Text();
    const bool isOfDrawing = step.Find("drawn") != nullptr;
    const bool wanted = step.At(isOfDrawing ? "drawn" : "is").Text() == "on";
    const auto isOn = [&] { return isOfDrawing ? IsDrawn(name) : IsSwitchedOn(name); };
    Require(
        play, step, [&] { return isOn() == wanted; },
        [&] {
            return fmt::format("'{}' is not {} {}", name, isOfDrawing ? "drawn" : "switched",
                               wanted ? "on" : "off");
        });
}

void ExpectFile(Playthrough& play, const DataNode& step) {
    const Path path = Folders::PersistentData() / Subject(step, "path");
    const auto wanted = Option<std::string>(step, "holds", "");
    const auto isThere = [&] {
        const auto contents = Files().ReadAll(path);
        return contents && AsText(*contents).find(wanted) != std::string_view::npos;
    };
    Require(play, step, isThere,
            [&] { return fmt::format("there is no {} that holds '{}'", path.string(), wanted); });
}

void ExpectQuit(Playthrough& play, const DataNode& step) {
    Require(play, step, Application::IsQuitRequested, [] { return "the game is still running"; });
}

/// Steps that several scripts share, in a file beside the script.
void Include(Playthrough& play, const DataNode& step) {
    const Path path = Path(*step.file).parent_path() / step.Text();
    const auto text = DiskFiles().ReadText(path);
    Check(text.Error());
    RunSteps(play, DataNode::Parse(*text, path).at(0));
}

using Step = void (*)(Playthrough& play, const DataNode& step);

const std::map<std::string, Step> steps{
    {"drag", Drag},
    {"expectAt", ExpectAt},
    {"expectDraws", ExpectDraws},
    {"expectError", [](Playthrough& play, const DataNode& step) { play.ExpectError(step); }},
    {"expectFile", ExpectFile},
    {"expectLog", ExpectLog},
    {"expectQuit", ExpectQuit},
    {"expectScene", ExpectScene},
    {"expectSwitched", ExpectSwitched},
    {"expectText", ExpectText},
    {"expectWhole", ExpectWhole},
    {"focus", SetFocus},
    {"hold", Hold},
    {"include", Include},
    {"key", PressKey},
    {"monkey", PlayMonkey},
    {"pad", UsePad},
    {"removeFile", RemoveFile},
    {"resize", Resize},
    {"restart", Restart},
    {"screenshot", [](Playthrough& play, const DataNode& step) { play.Screenshot(step.Text()); }},
    {"tap", Tap},
    {"type", Type},
    {"wait", [](Playthrough& play, const DataNode& step) { play.Wait(step.Number()); }},
    {"waitFor", [](Playthrough& play, const DataNode& step) { AwaitSighting(play, step); }},
    {"waitUntilGone", WaitUntilGone},
    {"wheel", Wheel},
    {"writeFile", WriteFile},
    {"writeModel", WriteModel},
};

Step FindStep(const DataNode& name) {
    if (steps.contains(name.text))
        return steps.at(name.text);

    std::vector<std::string> names;
    for (const auto& entry : steps)
        names.push_back(entry.first);
    name.Fail(DescribeUnknownName("step", name.text, names));
}

} // namespace

void RunSteps(Playthrough& play, const DataNode& list) {
    for (const DataNode& entry : list.List()) {
        if (entry.Keys().size() != 1)
            entry.Fail("a step is one name with its value");

        const DataNode& name = entry.keys.front();
        const DataNode& value = entry.items.front();
        if (value.IsMap())
            value.AllowKeys({"at",    "atLeast", "atMost",     "back",  "drawn",   "finger", "frames",
                             "holds", "is",      "leftStick",  "name",  "on",      "path",   "place",
                             "press", "release", "rightStick", "seed",  "seconds", "text",   "through",
                             "times", "until",   "withKey",    "within"});

        if (play.IsListening())
            play.Mark(fmt::format("{} {}: {}", name.line, name.text, value.IsScalar() ? value.text : "..."));

        try {
            FindStep(name)(play, value);
        } catch (const StepFailure& failure) {
            name.Fail(fmt::format("{} failed: {}", name.text, failure.what()));
        }
    }
}

} // namespace Marovane::Runner
