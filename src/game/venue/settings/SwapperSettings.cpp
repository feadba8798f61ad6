/*
 * Supplies the choices of the swapper rows and translates between a stored option and its index in
 * them. A row is filled by GenerateOptions and then CalculateCurrentIndex, and a pick comes back
 * to OnValueChanged as an index into the same list. The display's and the languages' lists are not
 * kept but asked for anew in each method. The resolution and refresh rate rows keep one thing, the
 * stored value that the display does not list: GenerateOptions sets it and the other two read it,
 * so GenerateOptions must run first.
 */
#include "game/venue/settings/SwapperSettings.h"

#include "engine/os/Display.h"
#include "framework/services/localization/Localizer.h"
#include "game/saving/options/PlayerOptions.h"

#include <optional>

namespace Marovane::VenueFlow {

namespace PlayerOptions = Saving::PlayerOptions;

namespace {

/// One property of the display's modes, each value once, in order of first appearance.
template<class Value>
std::vector<Value> Distinct(Value (*property)(const DisplayMode&)) {
    std::vector<Value> values;
    for (const DisplayMode& mode : Display::Modes()) {
        // Modes often share a size or a rate: 1920x1080 at 60, 1920x1080 at 144 and 1280x720 at 60
        // give two sizes, and the rates 60 and 144.
        if (std::ranges::find(values, property(mode)) == values.end())
            values.push_back(property(mode));
    }
    return values;
}

std::vector<Vec2i> DisplayResolutions() {
    return Distinct<Vec2i>([](const DisplayMode& mode) { return Vec2i(mode.width, mode.height); });
}

Vec2i StoredResolution() {
    return {PlayerOptions::ResolutionWidth().Value(), PlayerOptions::ResolutionHeight().Value()};
}

std::vector<int> DisplayRefreshRates() {
    return Distinct<int>([](const DisplayMode& mode) { return mode.refreshRate; });
}

std::vector<LanguageCode> Languages() {
    return Localizer::GetAvailableLanguages().ValueOrDefault();
}

// The display lists at least its current mode, so none of these meets an empty list.
template<class Value>
int IndexOrLast(const std::vector<Value>& values, const Value& wanted) {
    // The search stops before the last entry, so a miss ends on the last index: in {60, 144} both
    // 144 and 75 give 1. An empty list would put the end before the beginning.
    return static_cast<int>(std::find(values.begin(), values.end() - 1, wanted) - values.begin());
}

/// A row of the display's entries offers the stored one too, after them, where the display does not list it.
template<class Value>
std::optional<Value> UnlistedStored(const std::vector<Value>& listed, const Value& stored) {
    return std::ranges::find(listed, stored) == listed.end() ? std::optional(stored) : std::nullopt;
}

// The list is taken by value, so the caller's own stays as the display gave it. The added value
// lands behind it, and the display's entries keep their indices.
template<class Value>
std::vector<Value> Offered(std::vector<Value> listed, const std::optional<Value>& own) {
    if (own)
        listed.push_back(*own);
    return listed;
}

/// What such a row picks at `index`; a pick outside what it offers takes the display's last entry.
template<class Value>
Value Picked(const std::vector<Value>& listed, const std::optional<Value>& own, int index) {
    const std::vector<Value> offered = Offered(listed, own);
    // With {60, 144} listed and 75 as the row's own, index 2 gives 75, while 3 and -1 give 144.
    // The fallback reads the display's list, so it never lands on the added value.
    return index >= 0 && index < std::ssize(offered) ? offered[index] : listed.back();
}

} // namespace

void SwapperSetting::Describe(TypeBuilder<SwapperSetting>& type) {
    type.Field("swapperTitle", &SwapperSetting::swapperTitle).Required();
    type.Field("settingsApplyAction", &SwapperSetting::settingsApplyAction);
}

void QualitySwapperSetting::Describe(TypeBuilder<QualitySwapperSetting>& type) {
    type.Base<SwapperSetting>();
    type.Field("settingNames", &QualitySwapperSetting::settingNames).Required();
}

int QualitySwapperSetting::CalculateCurrentIndex() const {
    const int last = static_cast<int>(settingNames.size()) - 1;
    // With three names a stored 5 shows as 2. The lower bound comes last because an empty list
    // makes the upper one -1, and the result must still be 0.
    return std::max(std::min(PlayerOptions::QualityLevel().Value(), last), 0);
}

void QualitySwapperSetting::OnValueChanged(int index) const {
    // The index is itself the quality level, so it is stored as picked.
    PlayerOptions::QualityLevel().Set(index);
    Preview();
}

std::vector<Stringable> ResolutionSwapperSetting::GenerateOptions() const {
    const Vec2i stored = StoredResolution();
    const std::vector<Vec2i> listed = DisplayResolutions();
    // A size with a side of 0 or less is not offered. For a stored 1600x900 beside a listed
    // 1920x1080 and 1280x720, the row gains a third entry; if the display lists the stored size,
    // any earlier own size is dropped.
    ownSize = stored.x > 0 && stored.y > 0 ? UnlistedStored(listed, stored) : std::nullopt;

    std::vector<Stringable> texts;
    for (const Vec2i size : Offered(listed, ownSize))
        texts.emplace_back(ConstString(fmt::format("{}x{}", size.x, size.y)));
    return texts;
}

int ResolutionSwapperSetting::CalculateCurrentIndex() const {
    // This uses the own size as the row was last filled, so the index fits the texts on the
    // screen. A stored size found in neither place, such as 0x0, points to the last entry.
    return IndexOrLast(Offered(DisplayResolutions(), ownSize), StoredResolution());
}

void ResolutionSwapperSetting::OnValueChanged(int index) const {
    const Vec2i size = Picked(DisplayResolutions(), ownSize, index);
    // Both sides are set before the preview, so that its applier does not meet a new width with
    // the old height.
    PlayerOptions::ResolutionWidth().Set(size.x);
    PlayerOptions::ResolutionHeight().Set(size.y);
    Preview();
}

void RefreshRateSwapperSetting::Describe(TypeBuilder<RefreshRateSwapperSetting>& type) {
    type.Base<SwapperSetting>();
    type.Field("displaysOwn", &RefreshRateSwapperSetting::displaysOwn).Required();
}

std::vector<Stringable> RefreshRateSwapperSetting::GenerateOptions() const {
    // 0 is a rate too: it leaves the rate to the display, and is worth keeping where the display lists only its own.
    const int stored = PlayerOptions::RefreshRate().Value();
    const std::vector<int> listed = DisplayRefreshRates();
    // A negative rate is not offered, and the row then shows the last entry.
    ownRate = stored >= 0 ? UnlistedStored(listed, stored) : std::nullopt;

    std::vector<Stringable> texts;
    for (const int rate : Offered(listed, ownRate)) {
        if (rate == 0)
            texts.emplace_back(displaysOwn);
        else
            texts.emplace_back(ConstString(std::to_string(rate)));
    }
    return texts;
}

int RefreshRateSwapperSetting::CalculateCurrentIndex() const {
    return IndexOrLast(Offered(DisplayRefreshRates(), ownRate), PlayerOptions::RefreshRate().Value());
}

void RefreshRateSwapperSetting::OnValueChanged(int index) const {
    // What is stored is the rate and not its index, so the option keeps its meaning when the
    // display's list changes.
    PlayerOptions::RefreshRate().Set(Picked(DisplayRefreshRates(), ownRate, index));
    Preview();
}

void ScreenModeSwapperSetting::Describe(TypeBuilder<ScreenModeSwapperSetting>& type) {
    type.Base<SwapperSetting>();
    type.Field("exclusiveFullScreen", &ScreenModeSwapperSetting::exclusiveFullScreen);
    type.Field("fullScreenWindow", &ScreenModeSwapperSetting::fullScreenWindow);
    type.Field("maximizedWindow", &ScreenModeSwapperSetting::maximizedWindow);
    type.Field("windowed", &ScreenModeSwapperSetting::windowed);
}

std::vector<Stringable> ScreenModeSwapperSetting::GenerateOptions() const {
    // The position here is stored as the screen mode, so the order must match that of ScreenMode;
    // a changed order would give saved values another meaning.
    return {exclusiveFullScreen, fullScreenWindow, maximizedWindow, windowed};
}

int ScreenModeSwapperSetting::CalculateCurrentIndex() const {
    constexpr int last = static_cast<int>(ScreenMode::Windowed);

    const int stored = PlayerOptions::ScreenMode();
    // A stored number outside the modes shows as windowed, and the option itself is left as it is.
    return stored >= 0 && stored <= last ? stored : last;
}

void ScreenModeSwapperSetting::OnValueChanged(int index) const {
    PlayerOptions::ScreenMode().Set(index);
    Preview();
}

std::vector<Stringable> LanguageSwapperSetting::GenerateOptions() const {
    std::vector<Stringable> names;
    // The names keep the order of Languages, by which the two methods below turn a language into
    // an index and back.
    for (const LanguageCode& language : Languages())
        names.emplace_back(Localizer::GetLanguageDetails(language).Data().displayName);
    return names;
}

int LanguageSwapperSetting::CalculateCurrentIndex() const {
    const std::vector<LanguageCode> languages = Languages();
    const auto found =
        std::ranges::find(languages, PlayerOptions::Language().Value().value, &LanguageCode::code);
    // A stored language that is not available shows as the first one, without being overwritten.
    // An empty list gives 0 too.
    return found == languages.end() ? 0 : static_cast<int>(found - languages.begin());
}

void LanguageSwapperSetting::OnValueChanged(int index) const {
    const std::vector<LanguageCode> languages = Languages();
    // The list is asked for anew and may differ from the one on the screen, so a pick outside it
    // is dropped and the stored language stays.
    if (index >= 0 && index < std::ssize(languages))
        PlayerOptions::Language().Set(Saving::OptionString{languages[index].code});
}

} // namespace Marovane::VenueFlow
