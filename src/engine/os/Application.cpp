#include "engine/os/Application.h"

#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/os/Preferences.h"
#include "engine/os/Window.h"
#include "engine/scene/FrameLoop.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace Engine::Application {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds longestQuitDelay{30.0};

struct State {
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    std::vector<std::string> arguments;
    Event<const SDL_Event&> onSystemEvent;
    Event<bool> onFocusChanged;
    Event<bool> onPauseChanged;
    Event<> onQuitting;
    std::vector<Delegate<bool()>> quitDelays;
    int frameCap = 60;
    bool hasFocus = true;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasRaisedQuitting = false;
};

/// Set by SIGHUP, and read as the events are handed out.
volatile std::sig_atomic_t hasHungUp = 0;

void OnHangUp(int) {
    hasHungUp = 1;
}

void Change(bool& flag, bool value, const Event<bool>& onChanged) {
    if (std::exchange(flag, value) != value)
        onChanged.RaiseGuarded(value);
}

void HandleWindowEvent(State& state, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Change(state.hasFocus, true, state.onFocusChanged);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Change(state.hasFocus, false, state.onFocusChanged);
    case SDL_WINDOWEVENT_MINIMIZED:
        return Change(state.isPaused, true, state.onPauseChanged);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Some desktops only show the window again, and say nothing of restoring it.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        return Change(state.isPaused, false, state.onPauseChanged);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The pointer's events behind it in the queue are counted in the new size.
        return Window::Refresh();
    default:
        return;
    }
}

void PumpEvents(State& state) {
    SDL_Event event;
    while (SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event)) {
        // SDL turns SIGINT and SIGTERM into this too.
        if (event.type == SDL_QUIT)
            state.isQuitRequested = true;
        if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(state, event.window);
        state.onSystemEvent.RaiseGuarded(event);
    }
    if (hasHungUp)
        state.isQuitRequested = true;
}

/// A minimised window has nobody watching it: the game stands still, and the process sleeps until the desktop says
/// something. Answers whether it waited.
bool WaitWhilePaused(State& state) {
    if (!state.isPaused)
        return false;

    while (state.isPaused && !state.isQuitRequested && SDL_WasInit(SDL_INIT_EVENTS)) {
        constexpr int longestSleepMilliseconds = 250;
        SDL_WaitEventTimeout(nullptr, longestSleepMilliseconds);
        PumpEvents(state);
    }
    return true;
}

} // namespace

std::span<const std::string> Arguments() {
    return Global<State>().arguments;
}

void SetArguments(std::vector<std::string> arguments) {
    Global<State>().arguments = std::move(arguments);
}

Event<const SDL_Event&>& OnSystemEvent() {
    return Global<State>().onSystemEvent;
}

bool HasFocus() {
    return Global<State>().hasFocus;
}

Event<bool>& OnFocusChanged() {
    return Global<State>().onFocusChanged;
}

Event<bool>& OnPauseChanged() {
    return Global<State>().onPauseChanged;
}

Event<>& OnQuitting() {
    return Global<State>().onQuitting;
}

void Quit() {
    Global<State>().isQuitRequested = true;
}

void QuitOnHangUp() {
    struct sigaction action{};
    if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
        return;

    action = {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

bool IsQuitRequested() {
    return Global<State>().isQuitRequested;
}

void DelayQuitWhile(Delegate<bool()> isBusy) {
    Global<State>().quitDelays.push_back(std::move(isBusy));
}

int FrameCap() {
    return Global<State>().frameCap;
}

void SetFrameCap(int framesPerSecond) {
    Global<State>().frameCap = std::max(framesPerSecond, 1);
}

void RunFrame(double elapsedSeconds) {
    PumpEvents(Global<State>());
    Window::Refresh();
    FrameLoop::Step(elapsedSeconds);
}

double FramePace() {
    // Waking a little early leaves the exact pace to vsync, where there is one. A frame that was left undrawn
    // shows nothing that needs a pace, and behind the curtains each one draws a repaint's batch of stamps: such
    // frames wait for the driver rather than spin, and any pace, even a quarter of a frame's, holds a repaint back.
    constexpr double margin = 0.97;
    return Window::IsThinnedOut() ? 0.0 : margin / FrameCap();
}

void Run() {
    Clock::time_point previous = Clock::now();
    while (!IsQuitRequested()) {
        // The time away counts for neither clock, so the game comes back as it was left.
        if (WaitWhilePaused(Global<State>()))
            previous = Clock::now();
        if (IsQuitRequested())
            break;

        const Clock::time_point start = Clock::now();
        RunFrame(Seconds(start - std::exchange(previous, start)).count());
        std::this_thread::sleep_until(start + Seconds(FramePace()));
    }
}

void FinishQuitting() {
    State& state = Global<State>();
    if (std::exchange(state.hasRaisedQuitting, true))
        return;

    state.isQuitRequested = true;
    state.onQuitting.RaiseGuarded();

    const auto deadline = Clock::now() + longestQuitDelay;
    const Seconds frame(1.0 / state.frameCap);
    while (std::ranges::any_of(state.quitDelays, [](const auto& isBusy) { return isBusy(); })) {
        if (Clock::now() > deadline)
            return Log::Error("Quitting although some work has not finished.");
        RunFrame(frame.count());
        std::this_thread::sleep_for(frame / 4);
    }
}

std::string SystemLanguage() {
    const auto variable = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    return SystemLanguage({.language = variable("LANGUAGE"),
                           .all = variable("LC_ALL"),
                           .messages = variable("LC_MESSAGES"),
                           .lang = variable("LANG")});
}

std::string SystemLanguage(const LocaleVariables& variables) {
    // language[_TERRITORY][.codeset][@modifier]
    const auto codeOf = [](std::string_view locale) -> std::string {
        locale = locale.substr(0, locale.find_first_of(".@"));
        const std::string_view language = locale.substr(0, locale.find('_'));
        if (language.size() < 2 || language == "POSIX")
            return "";
        return ToLower(ReplaceAll(locale, "_", "-"));
    };

    std::string_view locale;
    for (const std::string_view value : {variables.all, variables.messages, variables.lang}) {
        if (!value.empty()) {
            locale = value;
            break;
        }
    }
    std::string code = codeOf(locale);

    // A list of languages in order of choice, which the plain locale keeps from taking effect.
    if (!code.empty()) {
        for (const std::string_view choice : Split(variables.language, ':')) {
            if (std::string chosen = codeOf(choice); !chosen.empty())
                return chosen;
        }
    }
    return code.empty() ? "en" : code;
}

bool OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("'{}' is not a web address, and was not opened.", url);
        return false;
    }

    // SDL passes it to xdg-open as one argument, with no shell.
    const bool opened = SDL_OpenURL(url.c_str()) == 0;
    if (!opened)
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
    return opened;
}

bool ShowNotice(const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Marovane", text.c_str(), nullptr) == 0;
}

std::string DeviceIdentifier() {
    constexpr std::string_view key = "DEVICE_IDENTIFIER";
    if (!Preferences::Has(key)) {
        Preferences::SetText(key, NewGuid());
        Preferences::Save();
    }
    return Preferences::GetText(key);
}

} // namespace Engine::Application
