#pragma once

#include "game/screens/notices/PopupOneTimeUI.h"
#include "game/venue/menu/MainMenuFSMContext.h"

// States for the menus of the desktop and the console. The phone's machine uses none of them.
namespace Marovane::VenueFlow {

/// Shows the main page's yes-or-no panel. An answer does not leave the state.
class QuestionState : public MenuState {
public:
    using MenuState::MenuState;

    void Enter() final;
    void Exit() final;

private:
    virtual void OnConfirm() = 0;
    virtual void OnDecline() = 0;
};

class AcquireConsentState final : public QuestionState {
public:
    using QuestionState::QuestionState;

private:
    void OnConfirm() override;
    void OnDecline() override;
};

class SwitchConfirmDeleteProgressState final : public QuestionState {
public:
    using QuestionState::QuestionState;

private:
    void OnConfirm() override;
    void OnDecline() override { context.wantTransitionSettingsToMain.Set(); }
};

class MainMenuCreditsState final : public MenuState {
public:
    using MenuState::MenuState;

    void Enter() override { MainPage().showCreditsPanel = true; }
    void Exit() override { MainPage().showCreditsPanel = false; }
};

/// One button both continues and begins, by what the slot holds.
class SwitchPlayModesState final : public MenuState {
public:
    using MenuState::MenuState;

    void Enter() override;

private:
    void OnPlay();
};

/// A notice for pen tablets, to be entered only while HasShown is false. Closing it sets the trigger.
class PopupOneTimeState final : public IFSMState {
public:
    explicit PopupOneTimeState(FSMTrigger& trigger);

    static bool HasShown();

    void Enter() override;
    void Exit() override;
    void Destroy() override { ui.Dispose(); }

private:
    UI::PopupOneTimeUI ui;
    FSMTrigger& trigger;
};

} // namespace Marovane::VenueFlow
