#pragma once

#include "framework/services/localization/LocalizedString.h"
#include "game/venue/settings/SettingsOptions.h"

// The swapper rows of the settings pages, as the pages' assets hold them.
namespace Marovane::VenueFlow {

struct SwapperSetting : ISwapperChoices {
    LocalizedString swapperTitle;
    Applier settingsApplyAction;

    static void Describe(TypeBuilder<SwapperSetting>& type);

    Stringable Title() const override { return swapperTitle; }

protected:
    void Preview() const { Saving::SettingsConfigurer::RunAppliers({settingsApplyAction}); }
};

struct QualitySwapperSetting final : SwapperSetting {
    std::vector<Stringable> settingNames; ///< One for each quality level.

    static void Describe(TypeBuilder<QualitySwapperSetting>& type);

    std::vector<Stringable> GenerateOptions() const override { return settingNames; }
    int CalculateCurrentIndex() const override;
    void OnValueChanged(int index) const override;
};

/// The display's sizes, and after them the game's own where the display lists none like it, so that the row shows
/// the size the game is at. A pick outside the list takes the display's last size.
struct ResolutionSwapperSetting final : SwapperSetting {
    std::vector<Stringable> GenerateOptions() const override;
    int CalculateCurrentIndex() const override;
    void OnValueChanged(int index) const override;

private:
    /// The stored size as the row was filled, when the display lists none like it. It stays on offer while the
    /// player tries the display's sizes, so that the row and the list it picks from stay the same.
    mutable std::optional<Vec2i> ownSize;
};

/// The display's rates, and after them the stored one where the display does not list it, as the resolution row
/// does with a size. A display that does not say its rate lists 0, which leaves the rate to the display:
/// `displaysOwn` says so. A pick outside the list takes the display's last rate.
struct RefreshRateSwapperSetting final : SwapperSetting {
    LocalizedString displaysOwn;

    static void Describe(TypeBuilder<RefreshRateSwapperSetting>& type);

    std::vector<Stringable> GenerateOptions() const override;
    int CalculateCurrentIndex() const override;
    void OnValueChanged(int index) const override;

private:
    /// The stored rate as the row was filled, when the display does not list it; it stays on offer meanwhile.
    mutable std::optional<int> ownRate;
};

struct ScreenModeSwapperSetting final : SwapperSetting {
    LocalizedString exclusiveFullScreen;
    LocalizedString fullScreenWindow;
    LocalizedString maximizedWindow;
    LocalizedString windowed;

    static void Describe(TypeBuilder<ScreenModeSwapperSetting>& type);

    std::vector<Stringable> GenerateOptions() const override;
    int CalculateCurrentIndex() const override;
    void OnValueChanged(int index) const override;
};

/// It previews nothing: the language changes when the settings are confirmed.
struct LanguageSwapperSetting final : SwapperSetting {
    std::vector<Stringable> GenerateOptions() const override;
    int CalculateCurrentIndex() const override;
    void OnValueChanged(int index) const override;
};

} // namespace Marovane::VenueFlow
