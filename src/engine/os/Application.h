#pragma once

#include "engine/base/Event.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

/// The process as the desktop sees it: its arguments, its events, its loop and its end.
namespace Engine::Application {

/// Without the program's own name.
std::span<const std::string> Arguments();
void SetArguments(std::vector<std::string> arguments);

/// Every event of the window and the devices, in order, before the frame that it belongs to.
Event<const SDL_Event&>& OnSystemEvent();

bool HasFocus();
Event<bool>& OnFocusChanged();

/// Raised with true when the window is minimised, and with false when it comes back. In between, Run steps no
/// frame, and the time away counts for no clock.
Event<bool>& OnPauseChanged();

/// Raised once, while the scenes and services still stand.
Event<>& OnQuitting();

/// Asks the loop to end after this frame, as closing the window, SIGINT and SIGTERM do.
void Quit();

/// Has SIGHUP, which a terminal sends the game that it started as it closes, end the game in order as SIGTERM
/// does, saving first. One that was started to ignore it, as by nohup, goes on ignoring it.
void QuitOnHangUp();
bool IsQuitRequested();

/// Lets work that must not be cut off, such as a save, finish: once OnQuitting has been raised, frames go on
/// for as long as any of these answers true, up to half a minute.
void DelayQuitWhile(Delegate<bool()> isBusy);

/// Frames a second, at most. It is 60 at first.
int FrameCap();
void SetFrameCap(int framesPerSecond);

/// Hands out the waiting events, steps the frame loop and shows the result.
void RunFrame(double elapsedSeconds);

/// The least that the frame just run lasts in Run, from its start, in seconds: a little under one of the frame
/// cap's, so that the exact pace is left to vsync where there is one, and none for a frame left undrawn.
double FramePace();

/// Runs frames in real time, at the pace of FramePace, until a quit is asked for.
void Run();

/// Raises OnQuitting and waits for the work that delays a quit.
void FinishQuitting();

/// The user's language as a lower-case code with its country, if it has one: "en-gb". It is the one that the
/// system would show messages in: the first of LANGUAGE, unless the locale is the plain "C" one, and else the
/// first of LC_ALL, LC_MESSAGES and LANG that is set. English where none names a language.
std::string SystemLanguage();

/// The variables that SystemLanguage reads, each empty where it is not set.
struct LocaleVariables {
    std::string_view language, all, messages, lang;
};
std::string SystemLanguage(const LocaleVariables& variables);

/// Hands a web or mail address to the desktop. Anything else is refused; false then, and on failure.
bool OpenUrl(const std::string& url);

/// Shows the text in a small window of its own with one button, for a player who started the game from the
/// desktop and has no terminal to read, and waits until it is closed. False where there is no desktop to show it.
bool ShowNotice(const std::string& text);

/// The same for one user on one machine; it is random, and tells nothing about either.
std::string DeviceIdentifier();

} // namespace Engine::Application
