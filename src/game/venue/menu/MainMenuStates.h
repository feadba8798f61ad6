#pragma once

#include "game/core/timing/Stopwatch.h"
#include "game/venue/menu/MainMenuFSMContext.h"

namespace Engine {
class Animator;
}

// The states of the main menu's machine, but for the list of saves.
namespace Marovane::VenueFlow {

/// Both do nothing, or answer false, when the player's record cannot be read.
bool IsGuestUnlocked();
void SelectAvatar(AvatarSelectionId avatar);

class WaitForCurtainsFSMState final : public MenuState {
public:
    WaitForCurtainsFSMState(MainMenuFSMContext& context, Handle<Animator> logo, float menuWaitTime,
                            float logoWaitTime)
        : MenuState(context), logo(std::move(logo)), menuWaitTime(menuWaitTime), logoWaitTime(logoWaitTime) {}

    void Enter() override { timer = Stopwatch::Create(); }
    void Update(float delta) override;

private:
    Handle<Animator> logo;
    float menuWaitTime;
    float logoWaitTime;
    Stopwatch timer;
};

class DisplayMainMenuFSMState final : public MenuState {
public:
    using MenuState::MenuState;

    void Enter() override { context.mainMenuUi.Show(); }
    void Exit() override { context.mainMenuUi.Hide(); }
};

/// Hears the buttons of the main page.
class MainMenuFSMState final : public MenuState {
public:
    using MenuState::MenuState;

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    void ShowSetback();
};

class MainMenuQuitState final : public IFSMState {
public:
    void Enter() override;
};

/// This and the next end the menu: the venue replaces its scene, whether or not the career can be entered.
class MainMenuPlayState final : public MenuState {
public:
    using MenuState::MenuState;

    void Enter() override;
};

class MainMenuLoadState final : public MenuState {
public:
    using MenuState::MenuState;

    void Enter() override;
};

/// Shows the settings in place of the logo, and confirms or reverts them.
class DisplaySettingsFSMState final : public MenuState {
public:
    DisplaySettingsFSMState(MainMenuFSMContext& context, Handle<Animator> logo)
        : MenuState(context), logo(std::move(logo)) {}

    void Enter() override;
    void Exit() override;

private:
    void Confirm();
    void Cancel();

    Handle<Animator> logo;
};

/// Asks whether to play as the guest, if that is unlocked.
class MainMenuSelectCharacterState final : public MenuState {
public:
    MainMenuSelectCharacterState(MainMenuFSMContext& context, AvatarSelectionId guest,
                                 AvatarSelectionId usual)
        : MenuState(context), guest(guest), usual(usual) {}

    void Enter() override;
    void Exit() override;

private:
    void Choose(AvatarSelectionId avatar);

    AvatarSelectionId guest;
    AvatarSelectionId usual;
};

} // namespace Marovane::VenueFlow
