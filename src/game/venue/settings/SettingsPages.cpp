/*
 * Builds the settings pages from their assets as a state machine with one state for each page,
 * chosen by the screen's current tab. Each page config gathers its rows and hands them to PageOf,
 * whose state fills the screen and passes edits back to the rows. Rows and conditions refer into
 * the configs, and states into the context, so both must outlive the machine. Edits change the
 * options at once, while KeepSettings is the separate step that has them kept and puts the outcome
 * on the screen.
 */
#include "game/venue/settings/SettingsPages.h"

#include "engine/os/Application.h"
#include "engine/os/Display.h"
#include "framework/services/localization/Localizer.h"
#include "game/core/fsm/StockStates.h"
#include "game/saving/options/PlayerOptions.h"
#include "game/saving/options/SettingsConfigurer.h"

namespace Marovane::VenueFlow {

namespace PlayerOptions = Saving::PlayerOptions;

namespace {

/// As the options' writer tells it.
UI::KeepFailure KeepFailureOf(ServiceResultCode code) {
    using enum UI::KeepFailure;

    switch (code) {
    case ServiceResultCode::InvalidState:
        return FileUnread;
    case ServiceResultCode::AccessDenied:
        return FolderClosed;
    case ServiceResultCode::DiskFull:
        return DiskFull;
    case ServiceResultCode::Blocked:
        return FileHeld;
    default:
        return NotSaved;
    }
}

SettingsOptionPtr SliderRow(const UISliderFormat& format, Saving::OptionValue<float> option) {
    return std::make_shared<InputSliderSettingsOption>(format.sliderTitle, std::move(option),
                                                       format.stringFormat, format.settingsApplyAction);
}

// The row holds a reference to the choices, so they must be a member of the page's asset and not a
// temporary.
SettingsOptionPtr SwapperRow(const ISwapperChoices& choices) {
    return std::make_shared<InputSwapperSettingsOption>(choices);
}

/// Refills the rows of the resolution and the refresh rate when the display's modes change. The page takes
/// that for an edit, and so applies what the refilled rows show.
class ResolutionAndRefreshUpdateFSMState final : public IFSMState {
public:
    ResolutionAndRefreshUpdateFSMState(ISettingsPageContext& context, std::vector<SettingsOptionPtr> rows)
        : context(context), rows(std::move(rows)) {}

    // Taking the modes on entry keeps the first Update from seeing a change where there is none,
    // which would refill both rows and count as an edit.
    void Enter() override { resolutions = Display::Modes(); }

    void Update(float) override {
        // These positions follow the order in VideoSettingsPageConfig::CreatePageState: quality is
        // 0, resolution 1, refresh rate 2 and screen mode 3. They index both the rows here and the
        // fields on the screen, so a row put in before them must move both numbers.
        constexpr int resolutionRow = 1;
        constexpr int refreshRow = 2;

        const std::vector<DisplayMode> present = Display::Modes();
        // The exchange stores the new list and hands back the old one for the comparison, so one
        // change of modes leads to one refill and not to one in every frame.
        if (std::exchange(resolutions, present) == present)
            return;

        // The fields are replaced in place, which needs the page to have filled the screen
        // already. ToUIValue also works out anew which stored size or rate the display does not
        // list.
        for (const int row : {resolutionRow, refreshRow})
            context.SettingsUI().Data().settingsFields[row] = rows[row]->ToUIValue();
    }

private:
    ISettingsPageContext& context;
    // The same row objects as the page holds, in the same order.
    std::vector<SettingsOptionPtr> rows;
    std::vector<DisplayMode> resolutions;
};

} // namespace

void SettingsPageConfig::Describe(TypeBuilder<SettingsPageConfig>& type) {
    type.Field("icon", &SettingsPageConfig::icon);
    type.Field("title", &SettingsPageConfig::title).Required();
}

// The order of the rows is their order on the screen, and the page matches a field to its option
// by position alone.
FSMStatePtr SettingsPageConfig::PageOf(ISettingsPageContext& context,
                                       std::vector<SettingsOptionPtr> rows) const {
    return std::make_shared<SettingsPageFSMState>(context, title, std::move(rows));
}

void SettingsDisplayConfig::Describe(TypeBuilder<SettingsDisplayConfig>& type) {
    type.Field("pagesMobile", &SettingsDisplayConfig::pagesMobile).Required();
}

bool KeepSettings(UI::SettingsObjectData& screen) {
    const ServiceResultCode code = Saving::SettingsConfigurer::Apply().ResultCode();
    screen.keepingFailed = code != ServiceResultCode::Success;
    // Success also falls to the default and gives NotSaved here, so the reason means something
    // only while keepingFailed is true.
    screen.keepingFailure = static_cast<int>(KeepFailureOf(code));
    return !screen.keepingFailed;
}

// Tab, state and condition with the same index all come from the same entry of pagesMobile, which
// keeps them in step: with three pages, a currentSettingsPage of 2 fulfils the third condition
// alone. A value outside the list fulfils none of them.
FSMMachinePtr SettingsDisplayConfig::CreatePagesMachine(ISettingsPageContext& context,
                                                        SettingsHost host) const {
    UI::SettingsObjectData& screen = context.SettingsUI().Data();
    // The menu may build its pages more than once with the same screen data; without this the old
    // tabs would stay in front and shift the new ones away from their indices.
    screen.settingsPageOptions.clear();

    auto builder = FSMMachine::Build();
    for (int index = 0; index < std::ssize(pagesMobile); ++index) {
        const SettingsPageConfig& page = *pagesMobile[index];
        // The index is captured by value, since the loop's variable changes and ends, but the
        // screen by reference, so that the condition reads the tab chosen at the time it is asked.
        // The screen's data must therefore stay where it is as long as the machine runs.
        const auto isChosen = [&screen, index] { return screen.currentSettingsPage == index; };

        screen.settingsPageOptions.push_back({page.icon});
        builder.AddTransition(isChosen, builder.AddState(page.CreatePageState(context, host)));
    }
    return builder.Finish();
}

void UISliderFormat::Describe(TypeBuilder<UISliderFormat>& type) {
    type.Field("sliderTitle", &UISliderFormat::sliderTitle).Required();
    type.Field("stringFormat", &UISliderFormat::stringFormat);
    type.Field("settingsApplyAction", &UISliderFormat::settingsApplyAction);
}

void AudioSettingsPageConfig::Describe(TypeBuilder<AudioSettingsPageConfig>& type) {
    type.Base<SettingsPageConfig>();
    type.Field("masterSlider", &AudioSettingsPageConfig::masterSlider);
    type.Field("musicSlider", &AudioSettingsPageConfig::musicSlider);
    type.Field("SFXSlider", &AudioSettingsPageConfig::SFXSlider);
    type.Field("middlewareCreditText", &AudioSettingsPageConfig::middlewareCreditText);
}

// The page is the same in either menu. The credit text is a header row, which ignores what the
// screen writes to it.
FSMStatePtr AudioSettingsPageConfig::CreatePageState(ISettingsPageContext& context, SettingsHost) const {
    return PageOf(context, {
                               SliderRow(masterSlider, PlayerOptions::MasterVolume()),
                               SliderRow(musicSlider, PlayerOptions::MusicVolume()),
                               SliderRow(SFXSlider, PlayerOptions::SFXVolume()),
                               std::make_shared<HeaderSettingsOption>(middlewareCreditText),
                           });
}

void GuestLanguageSetting::Describe(TypeBuilder<GuestLanguageSetting>& type) {
    type.Base<SwapperSetting>();
    type.Field("language", &GuestLanguageSetting::language).Required();
    type.Field("languageName", &GuestLanguageSetting::languageName).Required();
}

void GameplaySettingsPageConfig::Describe(TypeBuilder<GameplaySettingsPageConfig>& type) {
    type.Base<SettingsPageConfig>();
    type.Field("languageSettings", &GameplaySettingsPageConfig::languageSettings);
    type.Field("guestLanguage", &GameplaySettingsPageConfig::guestLanguage);
    type.Field("privacyPolicyHeaderText", &GameplaySettingsPageConfig::privacyPolicyHeaderText);
    type.Field("privacyPolicyButtonText", &GameplaySettingsPageConfig::privacyPolicyButtonText);
    type.Field("privacyPolicyLink", &GameplaySettingsPageConfig::privacyPolicyLink);
}

// Answers a plain page where one is enough, and otherwise a nested machine that swaps the usual
// page for the guest's while the settings are open.
FSMStatePtr GameplaySettingsPageConfig::CreatePageState(ISettingsPageContext& context,
                                                        SettingsHost host) const {
    std::vector<SettingsOptionPtr> rows{SwapperRow(languageSettings)};
    // The button is left out rather than shown without a link to open.
    if (!privacyPolicyLink.empty()) {
        // The link is read from the asset at the click, not copied, so the asset must outlive the
        // row.
        const auto open = [this] { Application::OpenUrl(privacyPolicyLink); };
        rows.push_back(std::make_shared<InputButtonSettingsOption>(privacyPolicyHeaderText,
                                                                   privacyPolicyButtonText, open));
    }

    const FSMStatePtr usualPage = PageOf(context, std::move(rows));
    // From here on guestLanguage has a value, which the condition and the guest's page below rely
    // on.
    if (host == SettingsHost::MainMenu || !guestLanguage)
        return usualPage;

    // The language is looked up at each call, so the page follows a change made while it is open.
    const auto isGuestSpeaking = [this] {
        return Localizer::ActiveLanguage().code == guestLanguage->language->code;
    };

    auto builder = FSMMachine::Build();
    builder.AddState(usualPage);
    // The guest's page has a single row with one choice, and that row ignores picks, so the player
    // sees the language but cannot change it.
    const FSMStatePtr guestPage = builder.AddState(PageOf(context, {SwapperRow(*guestLanguage)}));
    // The one condition serves both ways: while it holds the guest's page is shown, and once it
    // stops the usual page returns.
    builder.AddBidirectionalTransition(isGuestSpeaking, usualPage, guestPage);
    return std::make_shared<SubstateFSMState>(builder.Finish(true, true));
}

void VideoSettingsPageConfig::Describe(TypeBuilder<VideoSettingsPageConfig>& type) {
    type.Base<SettingsPageConfig>();
    type.Field("qualitySetting", &VideoSettingsPageConfig::qualitySetting);
    type.Field("resolutionSetting", &VideoSettingsPageConfig::resolutionSetting);
    type.Field("refreshSetting", &VideoSettingsPageConfig::refreshSetting);
    type.Field("screenModeSetting", &VideoSettingsPageConfig::screenModeSetting);
    type.Field("ssaoSettingTitle", &VideoSettingsPageConfig::ssaoSettingTitle);
}

FSMStatePtr VideoSettingsPageConfig::CreatePageState(ISettingsPageContext& context, SettingsHost) const {
    // ResolutionAndRefreshUpdateFSMState finds the second and third of these by position, so
    // further rows belong after them.
    std::vector<SettingsOptionPtr> rows{SwapperRow(qualitySetting), SwapperRow(resolutionSetting),
                                        SwapperRow(refreshSetting), SwapperRow(screenModeSetting)};
    // The optional row comes last, so that leaving it out moves no other row.
    if (ssaoSettingTitle)
        rows.push_back(std::make_shared<InputToggleSettingsOption>(*ssaoSettingTitle, PlayerOptions::SSAO()));

    // Both states get copies of the same pointers, so a refill and an edit reach the same row
    // objects.
    return ComposeStates(std::make_shared<ResolutionAndRefreshUpdateFSMState>(context, rows),
                         PageOf(context, rows));
}

} // namespace Marovane::VenueFlow
