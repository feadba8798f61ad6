/*
 * Sends random input to the game through faked devices, then checks that a player could still get
 * back to a known place. Each action draws its choices from one seeded generator and lets time
 * pass through Frames, where the game is stepped, the frames are counted and a game that has quit
 * is started again. PlayMonkey joins the phases: random play, letting go of all input, and the
 * search for the text or object it must reach.
 */
#include "runner/Monkey.h"

#include "engine/os/Application.h"
#include "engine/os/Window.h"
#include "engine/scene/data/Codec.h"
#include "runner/Sight.h"
#include "support/FakeDevices.h"

#include <random>

namespace Marovane::Runner {
namespace {

/// Keys that do something somewhere in the game, and some that should do nothing.
constexpr std::array keys{
    SDL_SCANCODE_ESCAPE,    SDL_SCANCODE_RETURN,   SDL_SCANCODE_SPACE,    SDL_SCANCODE_TAB,
    SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_DELETE,   SDL_SCANCODE_W,        SDL_SCANCODE_A,
    SDL_SCANCODE_S,         SDL_SCANCODE_D,        SDL_SCANCODE_E,        SDL_SCANCODE_Q,
    SDL_SCANCODE_UP,        SDL_SCANCODE_DOWN,     SDL_SCANCODE_LEFT,     SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_LSHIFT,    SDL_SCANCODE_1,        SDL_SCANCODE_F1,       SDL_SCANCODE_F11,
    SDL_SCANCODE_HOME,      SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_AC_BACK};

/// A phone either way up, desktop windows, and one too small to be of use.
constexpr std::array sizes{Vec2i(1280, 720), Vec2i(720, 1280), Vec2i(1024, 768), Vec2i(1920, 1080),
                           Vec2i(640, 360),  Vec2i(360, 640),  Vec2i(160, 120)};

// The last two take more than one byte each in UTF-8, so text input is tried beyond plain ASCII.
constexpr std::array<std::string_view, 6> typed{"a", "Evening", "0", " ", "é", "🎨"};

class Monkey {
public:
    // The window's size is taken here, before any random resize, because LetGo and every restart
    // return to it.
    Monkey(Playthrough& play, unsigned seed) : play(play), random(seed), size(Window::Size()) {}

    // The count is looked at only between actions, so play may run over. With 99 of 100 frames
    // played, a hold can still add up to 141: 139 held and 2 after the release.
    void Play(int frames) {
        while (played < frames)
            Act();
    }

    // Releases everything the monkey could have pressed, held or not. A pinch may have left its
    // second finger down, and that would disturb the taps of the search that follows.
    void LetGo() {
        Fake::MouseUp(mouse);
        Fake::FingerUp(1, mouse);
        Fake::FingerUp(2, mouse);
        for (const SDL_Scancode key : keys)
            Fake::KeyUp(key);
        Window::Resize(size);
        Refocus(true);
        Frames(30);
    }

    /// False if `until` did not come within `rounds` tries.
    bool FindWayTo(const std::string& until, const std::vector<std::string>& back, int rounds) {
        for (int round = 0; round < rounds; ++round) {
            if (FindOnScreen(until))
                return true;

            // Of several things of one name, such as the replies to a question, it chooses one as a player would.
            std::vector<Sighting> way;
            // The names are tried in the order of the script, and the first with any sighting ends
            // the search. Later names count only while the earlier ones are out of sight.
            for (auto name = back.begin(); way.empty() && name != back.end(); ++name)
                way = FindAllOnScreen(*name);
            if (!way.empty())
                Tap(way[Pick(way.size())].area.Center());
            else
                Key(SDL_SCANCODE_ESCAPE, 3);
            // One and a half seconds of game time, for the screen to answer the tap or key before
            // the next look.
            Frames(90);
        }
        // The loop looks before it acts, so what the last round brought about is seen only here.
        return FindOnScreen(until).has_value();
    }

    int Played() const { return played; }
    int Restarts() const { return restarts; }

private:
    void Act() {
        // The limits are running totals out of 100, and the gap between two is the chance of an
        // action. Keys lie between 65 and 82, so 17 draws in 100 press one; a draw of 82 types
        // instead.
        const int action = Pick(100);
        if (action < 30)
            Tap(AnyPoint());
        else if (action < 40)
            Hold();
        else if (action < 55)
            Drag();
        else if (action < 60)
            Pinch();
        else if (action < 65)
            Wheel();
        else if (action < 82)
            Key(keys[Pick(keys.size())], 1 + Pick(90));
        else if (action < 85)
            Type();
        else if (action < 88)
            Resize();
        else if (action < 91)
            Blur();
        else
            Hover();
    }

    void Wheel() {
        // From -3 to 3 notches, where 0 sends a wheel event that does not turn.
        Fake::Wheel(Pick(7) - 3);
        Frames(2);
    }

    void Type() {
        Fake::Type(std::string(typed[Pick(typed.size())]).c_str());
        Frames(2);
    }

    void Resize() {
        Window::Resize(sizes[Pick(sizes.size())]);
        Frames(1 + Pick(20));
    }

    void Blur() {
        Refocus(false);
        Frames(1 + Pick(60));
        Refocus(true);
        Frames(1);
    }

    void Hover() {
        mouse = AnyPoint();
        Fake::MouseMove(mouse);
        Frames(1 + Pick(120));
    }

    void Tap(Vec2 point) {
        mouse = point;
        Fake::MouseMove(point);
        Fake::MouseDown(point);
        // At least one frame passes between press and release, so the game can see the button
        // down.
        Frames(1 + Pick(4));
        Fake::MouseUp(point);
        Frames(1 + Pick(30));
    }

    void Hold() {
        mouse = AnyPoint();
        Fake::MouseDown(mouse);
        Frames(20 + Pick(120));
        Fake::MouseUp(mouse);
        Frames(2);
    }

    void Drag() {
        const int legs = 1 + Pick(5);
        mouse = AnyPoint();
        Fake::MouseDown(mouse);
        Frames(1);
        // Each leg starts where the last one ended. The share reaches exactly 1 on the last frame,
        // so a leg of 4 frames moves by quarters and ends on its point.
        for (int leg = 0; leg < legs; ++leg) {
            const Vec2 from = mouse;
            const Vec2 to = AnyPoint();
            const int legFrames = 1 + Pick(30);
            for (int frame = 1; frame <= legFrames; ++frame) {
                mouse = Lerp(from, to, float(frame) / float(legFrames));
                Fake::MouseMove(mouse);
                Frames(1);
            }
        }
        Fake::MouseUp(mouse);
        Frames(2);
    }

    /// Two fingers that move apart or together, or wander off on their own.
    void Pinch() {
        const Vec2 first = AnyPoint();
        const Vec2 second = AnyPoint();
        const Vec2 middle = (first + second) * 0.5f;
        Fake::FingerDown(1, first);
        Fake::FingerDown(2, second);
        const int pinchFrames = 2 + Pick(40);
        for (int frame = 1; frame <= pinchFrames; ++frame) {
            const float share = float(frame) / float(pinchFrames);
            Fake::FingerMove(1, Lerp(first, middle, share));
            // Aims at a new random point each frame but goes at most a tenth of the way from its
            // start, so this finger trembles near where it landed while the first travels all the
            // way to the middle.
            Fake::FingerMove(2, Lerp(second, AnyPoint(), share * 0.1f));
            Frames(1);
        }
        Fake::FingerUp(1, middle);
        // One time in four the second finger stays down, as when a touch is never seen to end.
        // LetGo lifts it at the latest.
        if (Pick(4) > 0)
            Fake::FingerUp(2, second);
        Frames(2);
    }

    void Key(SDL_Scancode key, int frames) {
        Fake::KeyDown(key);
        // Sends a key repeat every 20 frames while the key is held. For 50 frames the repeats come
        // at 1, 21 and 41, followed by 20, 20 and 9 frames. A count of 1 skips the loop, so press
        // and release come with no frame between them.
        for (int frame = 1; frame < frames; frame += 20) {
            Fake::KeyDown(key, true);
            Frames(std::min(20, frames - frame));
        }
        Fake::KeyUp(key);
        Frames(2);
    }

    void Refocus(bool hasFocus) {
        const Uint8 change = hasFocus ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        // Only queues the event and leaves the real window alone. The game learns of it when it
        // next handles events, so callers let frames pass afterwards.
        SDL_PushEvent(&event);
    }

    /// Frames of the game; one that has quit is started again, as a player would.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Asked before every step, because Playthrough throws a StepFailure when it is stepped
            // after a quit. The frame that Start runs by itself is not counted as played.
            if (Application::IsQuitRequested()) {
                play.Quit();
                play.Start();
                Window::Resize(size);
                ++restarts;
            }
            play.Step();
            ++played;
        }
    }

    Vec2 AnyPoint() {
        const Vec2 window(Window::Size());
        // Uses the size of the moment, so points stay within the window after a resize. The braces
        // also fix the order of the two draws, x before y, which a repeatable run relies on.
        return {Uniform() * window.x, Uniform() * window.y};
    }

    float Uniform() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); }
    // Gives 0 to count - 1, so count must be at least 1. FindWayTo checks that there is something
    // to tap before it asks.
    int Pick(std::size_t count) { return std::uniform_int_distribution<int>(0, int(count) - 1)(random); }

    Playthrough& play;
    std::mt19937 random;
    Vec2i size;
    Vec2 mouse{0.0f};
    int played = 0;
    int restarts = 0;
};

} // namespace

void PlayMonkey(Playthrough& play, const DataNode& step) {
    DataReader reader;
    const int frames = ReadAs<int>(step.At("frames"), reader);
    const DataNode* seed = step.Find("seed");
    // Without a seed the step uses 1, so it draws the same sequence on each run rather than a new
    // one.
    Monkey monkey(play, seed ? ReadAs<unsigned>(*seed, reader) : 1u);

    monkey.Play(frames);
    monkey.LetGo();

    const std::string& until = step.At("until").Text();
    const DataNode* back = step.Find("back");
    // With no way back given, the search has only Escape to press.
    const auto ways = back ? ReadAs<std::vector<std::string>>(*back, reader) : std::vector<std::string>{};
    constexpr int rounds = 20;
    const bool isFound = monkey.FindWayTo(until, ways, rounds);
    // Logged before the result is judged, so the counts are there for a failed search too.
    Log::Info("The monkey played {} frames, with {} restarts", monkey.Played(), monkey.Restarts());
    if (!isFound)
        throw StepFailure(fmt::format("'{}' could not be reached after the monkey; the screen reads: {}",
                                      until, fmt::join(VisibleTexts(), " | ")));
}

} // namespace Marovane::Runner
