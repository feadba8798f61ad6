#pragma once

#include "game/saving/options/OptionValue.h"

/// Every option that the player can change.
///
/// The defaults here are a last resort: the packaged defaults and the player's own file come over them.
namespace Marovane::Saving::PlayerOptions {

OptionValue<int> QualityLevel();
OptionValue<int> ResolutionWidth();
OptionValue<int> ResolutionHeight();
OptionValue<int> RefreshRate();
OptionValue<int> ScreenMode();
OptionValue<bool> SSAO();
OptionValue<bool> TiltShift();
OptionValue<bool> MuteEverything();
OptionValue<bool> UseWintab();
OptionValue<float> MasterVolume();
OptionValue<float> MusicVolume();
OptionValue<float> SFXVolume();
OptionValue<bool> ScreenShake();
OptionValue<int> TypeSpeed();
OptionValue<OptionString> Language();

/// Each option with its present value, in the order above, which is also that of the options file.
std::vector<OptionEntry> EnumerateOptions();

/// For an authored field that names an option: `type.Field(...).Validate(PlayerOptions::KeyOf{type})`.
struct KeyOf {
    /// What is wrong with the key, or "".
    std::string operator()(const std::string& key) const;

    OptionType restrictedToType;
};

} // namespace Marovane::Saving::PlayerOptions
