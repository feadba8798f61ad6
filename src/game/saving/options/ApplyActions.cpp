/*
 * Carries stored player options over to the running game: bus volume, language, quality,
 * resolution and ambient occlusion. Describe ties the fields of an action to names and its option
 * keys to one type; Apply then reads the options and acts on them. Without its option an action
 * does nothing, except that the refresh rate may be absent. Stored numbers are brought into range
 * or checked before they are used.
 */
#include "game/saving/options/ApplyActions.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/graphics/Quality.h"
#include "engine/os/Display.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/services/localization/Localizer.h"
#include "game/core/lod/LODSelector.h"
#include "game/saving/options/PlayerOptions.h"

#include <algorithm>
#include <cmath>

namespace Marovane::Saving {
namespace {

using PlayerOptions::KeyOf;

// An unlisted number becomes Windowed, which is also the upper bound: a mode added behind it in
// the enum would be refused here.
ScreenMode KnownMode(int stored) {
    const bool isKnown = stored >= 0 && stored <= static_cast<int>(ScreenMode::Windowed);
    return isKnown ? static_cast<ScreenMode>(stored) : ScreenMode::Windowed;
}

/// The wanted rate if the display offers it at that size, else the present one, else 0 for any.
int SupportedRefreshRate(int width, int height, int wanted) {
    const std::vector<DisplayMode> supported = Display::Modes();
    // The order is the preference: if 144 is wanted but not offered at this size, and the display
    // now runs at 60, then 60 is tried next.
    for (const int rate : {wanted, Display::CurrentMode().refreshRate}) {
        if (std::ranges::find(supported, DisplayMode{width, height, rate}) != supported.end())
            return rate;
    }
    return 0;
}

} // namespace

void BusVolumeApplyAction::Describe(TypeBuilder<BusVolumeApplyAction>& type) {
    type.Field("key", &BusVolumeApplyAction::key).Validate(KeyOf{OptionType::Float});
    type.Field("bus", &BusVolumeApplyAction::bus);
}

void BusVolumeApplyAction::Apply(const PlayerOptionsCollection& options) const {
    const std::optional<float> volume = options.TryGetValue<float>(key);
    // std::clamp would hand NaN back unchanged, since comparisons with it are false, so NaN
    // becomes 0 first; a stored 1.5 becomes 1.
    if (volume && bus)
        bus->SetSettingVolume(std::isnan(*volume) ? 0.0f : std::clamp(*volume, 0.0f, 1.0f));
}

void LanguageApplyAction::Describe(TypeBuilder<LanguageApplyAction>& type) {
    type.Field("key", &LanguageApplyAction::key).Validate(KeyOf{OptionType::String});
}

void LanguageApplyAction::Apply(const PlayerOptionsCollection& options) const {
    const std::optional<OptionString> wanted = options.TryGetValue<OptionString>(key);
    const std::vector<LanguageCode> available = Localizer::GetAvailableLanguages().ValueOrDefault();
    // Leaving on an empty list is also what allows the call of front() below.
    if (!wanted || available.empty())
        return;

    // Confirming the settings applies the language twice, and a table read again would say again what is
    // wrong with its rows.
    const auto found = std::ranges::find(available, wanted->value, &LanguageCode::code);
    // The code must match exactly; otherwise the first available language is taken.
    const LanguageCode& chosen = found != available.end() ? *found : available.front();
    if (chosen != Localizer::ActiveLanguage())
        Localizer::ChangeLanguage(chosen);
}

void QualitySettingsApplyAction::Describe(TypeBuilder<QualitySettingsApplyAction>& type) {
    type.Field("key", &QualitySettingsApplyAction::key).Validate(KeyOf{OptionType::Integer});
    type.Field("applyExpensiveChanges", &QualitySettingsApplyAction::applyExpensiveChanges);
    type.Field("lodLevels", &QualitySettingsApplyAction::lodLevels);
}

void QualitySettingsApplyAction::Apply(const PlayerOptionsCollection& options) const {
    const std::optional<int> stored = options.TryGetValue<int>(key);
    if (!stored)
        return;

    const int level = std::clamp(*stored, 0, Quality::levelCount - 1);
    if (level != Quality::Level())
        Quality::SetLevel(level);

    // Clamped anew to the length of this list: with 4 quality levels and 6 entries here, a stored
    // 5 gives quality level 3 but entry 5. An empty list would put the upper bound at -1, below
    // the lower one, which std::clamp does not allow.
    if (!lodLevels.empty())
        LODSelector::SetLevel(lodLevels[std::clamp<std::ptrdiff_t>(*stored, 0, std::ssize(lodLevels) - 1)]);
}

void ResolutionApplyAction::Describe(TypeBuilder<ResolutionApplyAction>& type) {
    type.Field("widthKey", &ResolutionApplyAction::widthKey).Validate(KeyOf{OptionType::Integer});
    type.Field("heightKey", &ResolutionApplyAction::heightKey).Validate(KeyOf{OptionType::Integer});
    type.Field("fullScreenModeKey", &ResolutionApplyAction::fullScreenModeKey)
        .Validate(KeyOf{OptionType::Integer});
    type.Field("refreshRateKey", &ResolutionApplyAction::refreshRateKey).Validate(KeyOf{OptionType::Integer});
}

void ResolutionApplyAction::Apply(const PlayerOptionsCollection& options) const {
    const int width = options.GetValue(widthKey, 0);
    const int height = options.GetValue(heightKey, 0);
    const std::optional<int> storedMode = options.TryGetValue<int>(fullScreenModeKey);
    // A missing width or height arrives as 0 and ends here too.
    if (width < 1 || height < 1 || !storedMode)
        return;

    const ScreenMode mode = KnownMode(*storedMode);
    const std::optional<int> wantedRate = options.TryGetValue<int>(refreshRateKey);
    // Only exclusive full screen gets a rate of its own; the other modes, and a missing option,
    // pass 0.
    const bool setsRate = wantedRate && mode == ScreenMode::ExclusiveFullScreen;
    const int rate = setsRate ? SupportedRefreshRate(width, height, *wantedRate) : 0;

    Log::Info("SetResolution: {} x {} @ {}Hz {}", width, height, rate, EnumName(mode));
    Display::Apply({width, height, rate}, mode);
}

void AmbientOcclusionApplyAction::Describe(TypeBuilder<AmbientOcclusionApplyAction>& type) {
    type.Field("key", &AmbientOcclusionApplyAction::key).Validate(KeyOf{OptionType::Boolean});
    // Apply uses the pointer without a test of its own, so the field has to be filled.
    type.Field("feature", &AmbientOcclusionApplyAction::feature).Required();
}

void AmbientOcclusionApplyAction::Apply(const PlayerOptionsCollection& options) const {
    if (const std::optional<bool> wanted = options.TryGetValue<bool>(key))
        feature->SetActive(*wanted);
}

} // namespace Marovane::Saving
