#pragma once

#include "framework/services/localization/LocalizationEntry.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/venue/settings/SettingsPageFSMState.h"
#include "game/venue/settings/SwapperSettings.h"

namespace Marovane::VenueFlow {

enum class SettingsHost { MainMenu, PauseMenu };

/// Keeps the options tried out on the settings screen, for either menu. Options that cannot be written stay on
/// the screen, tried out, to be kept again or cancelled, and the screen says so. Returns whether they were kept.
bool KeepSettings(UI::SettingsObjectData& screen);

struct SettingsPageConfig : Asset {
    Ref<Sprite> icon;
    LocalizedString title;

    static void Describe(TypeBuilder<SettingsPageConfig>& type);

    virtual FSMStatePtr CreatePageState(ISettingsPageContext& context, SettingsHost host) const = 0;

protected:
    FSMStatePtr PageOf(ISettingsPageContext& context, std::vector<SettingsOptionPtr> rows) const;
};

struct SettingsDisplayConfig : Asset {
    std::vector<Ref<SettingsPageConfig>> pagesMobile;

    static void Describe(TypeBuilder<SettingsDisplayConfig>& type);

    /// Gives the screen its tabs, and answers a machine that follows the one chosen. Confirming and
    /// reverting are left to the menu.
    FSMMachinePtr CreatePagesMachine(ISettingsPageContext& context, SettingsHost host) const;
};

struct UISliderFormat {
    LocalizedString sliderTitle;
    std::string stringFormat = "{0:P0}";
    Applier settingsApplyAction;

    static void Describe(TypeBuilder<UISliderFormat>& type);
};

struct AudioSettingsPageConfig final : SettingsPageConfig {
    UISliderFormat masterSlider;
    UISliderFormat musicSlider;
    UISliderFormat SFXSlider;
    LocalizedString middlewareCreditText;

    static void Describe(TypeBuilder<AudioSettingsPageConfig>& type);

    FSMStatePtr CreatePageState(ISettingsPageContext& context, SettingsHost host) const override;
};

/// The one language that a guest character speaks, which the player cannot change.
struct GuestLanguageSetting final : SwapperSetting {
    Ref<LocalizationEntry> language;
    LocalizedString languageName;

    static void Describe(TypeBuilder<GuestLanguageSetting>& type);

    std::vector<Stringable> GenerateOptions() const override { return {languageName}; }
    int CalculateCurrentIndex() const override { return 0; }
    void OnValueChanged(int) const override {}
};

struct GameplaySettingsPageConfig final : SettingsPageConfig {
    LanguageSwapperSetting languageSettings;
    std::optional<GuestLanguageSetting> guestLanguage; ///< Stands in for the page while it is active.
    LocalizedString privacyPolicyHeaderText;
    LocalizedString privacyPolicyButtonText;
    std::string privacyPolicyLink; ///< Without one there is no such row.

    static void Describe(TypeBuilder<GameplaySettingsPageConfig>& type);

    FSMStatePtr CreatePageState(ISettingsPageContext& context, SettingsHost host) const override;
};

struct VideoSettingsPageConfig final : SettingsPageConfig {
    QualitySwapperSetting qualitySetting;
    ResolutionSwapperSetting resolutionSetting;
    RefreshRateSwapperSetting refreshSetting;
    ScreenModeSwapperSetting screenModeSetting;
    std::optional<LocalizedString> ssaoSettingTitle; ///< Without one there is no such row.

    static void Describe(TypeBuilder<VideoSettingsPageConfig>& type);

    FSMStatePtr CreatePageState(ISettingsPageContext& context, SettingsHost host) const override;
};

} // namespace Marovane::VenueFlow
