/*
 * Builds the handles of the options afresh on each call, pairing a fixed key with a last-resort
 * default. The screen options take theirs from a snapshot held in a global, the others from the
 * zero value of their type. EnumerateOptions reads the handles through SettingsConfigurer into the
 * list from which a PlayerOptionsCollection starts and against which KeyOf checks authored keys.
 */
#include "game/saving/options/PlayerOptions.h"

#include "engine/graphics/Quality.h"
#include "engine/os/Display.h"
#include "engine/os/Window.h"

namespace Marovane::Saving::PlayerOptions {
namespace {

/// The screen as it was when an option was first used, before any had been applied.
struct StartUpScreen {
    int qualityLevel = Quality::Level();
    DisplayMode display = Display::CurrentMode();
    Engine::ScreenMode mode = Display::CurrentScreenMode();
    // In exclusive full screen the display mode gives the size, otherwise the window does: a 1280
    // by 720 window on a 1920 by 1080 display gives 1280 by 720.
    Vec2i size = mode == Engine::ScreenMode::ExclusiveFullScreen ? Vec2i(display.width, display.height)
                                                                 : Window::Size();
};

// The first call must come before an applier changes the screen, or the changed values would
// become the defaults.
const StartUpScreen& AtStartUp() {
    return Global<StartUpScreen>();
}

template<OptionData T>
OptionEntry EntryOf(const OptionValue<T>& option) {
    return {option.Key(), OptionFormat<T>::Type, OptionFormat<T>::ToText(option.Value())};
}

} // namespace

OptionValue<int> QualityLevel() {
    return OptionValue<int>("QualityLevel", AtStartUp().qualityLevel);
}

OptionValue<int> ResolutionWidth() {
    return OptionValue<int>("ResolutionWidth", AtStartUp().size.x);
}

OptionValue<int> ResolutionHeight() {
    return OptionValue<int>("ResolutionHeight", AtStartUp().size.y);
}

OptionValue<int> RefreshRate() {
    return OptionValue<int>("RefreshRate", AtStartUp().display.refreshRate);
}

// Stored as the number of the enum value, so renumbering Engine::ScreenMode would change what
// saved files mean.
OptionValue<int> ScreenMode() {
    return OptionValue<int>("ScreenMode", static_cast<int>(AtStartUp().mode));
}

OptionValue<bool> SSAO() {
    return OptionValue<bool>("SSAO");
}

OptionValue<bool> TiltShift() {
    return OptionValue<bool>("TiltShift");
}

OptionValue<bool> MuteEverything() {
    return OptionValue<bool>("MuteEverything");
}

OptionValue<bool> UseWintab() {
    return OptionValue<bool>("UseWintab");
}

OptionValue<float> MasterVolume() {
    return OptionValue<float>("MasterVolume");
}

OptionValue<float> MusicVolume() {
    return OptionValue<float>("MusicVolume");
}

OptionValue<float> SFXVolume() {
    return OptionValue<float>("SFXVolume");
}

OptionValue<bool> ScreenShake() {
    return OptionValue<bool>("ScreenShake");
}

OptionValue<int> TypeSpeed() {
    return OptionValue<int>("TypeSpeed");
}

OptionValue<OptionString> Language() {
    return OptionValue<OptionString>("Language");
}

// A new option has to be added here as well: one left out is missing from a new collection and
// refused by KeyOf.
std::vector<OptionEntry> EnumerateOptions() {
    return {
        EntryOf(QualityLevel()), EntryOf(ResolutionWidth()), EntryOf(ResolutionHeight()),
        EntryOf(RefreshRate()),  EntryOf(ScreenMode()),      EntryOf(SSAO()),
        EntryOf(TiltShift()),    EntryOf(MuteEverything()),  EntryOf(UseWintab()),
        EntryOf(MasterVolume()), EntryOf(MusicVolume()),     EntryOf(SFXVolume()),
        EntryOf(ScreenShake()),  EntryOf(TypeSpeed()),       EntryOf(Language()),
    };
}

std::string KeyOf::operator()(const std::string& key) const {
    std::vector<std::string> offered;
    for (const OptionEntry& option : EnumerateOptions()) {
        // An existing option of another type is refused too: with Integer, "SSAO" gets a message
        // that lists "QualityLevel, ResolutionWidth" and so on.
        if (option.type == restrictedToType)
            offered.push_back(option.key);
    }

    const bool isOffered = std::ranges::find(offered, key) != offered.end();
    return isOffered ? "" : fmt::format("must be one of {}", fmt::join(offered, ", "));
}

} // namespace Marovane::Saving::PlayerOptions
