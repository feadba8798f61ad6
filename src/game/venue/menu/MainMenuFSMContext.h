/*
 * Holds what the menu's states share, and the base class that ties their listeners to their stay.
 * A state writes desiredSlot or a screen's data, then sets a trigger, and the machine's
 * transitions act on it. A state that calls Listen and overrides Exit has to call MenuState::Exit,
 * or its listeners outlast it.
 */
#pragma once

#include "game/contracts/avatars/AvatarSelectionId.h"
#include "game/contracts/saving/SaveFileHandle.h"
#include "game/core/fsm/FSMTrigger.h"
#include "game/screens/menu/ListSavesUI.h"
#include "game/screens/menu/MainMenuUI.h"
#include "game/venue/settings/SettingsPageFSMState.h"

namespace Marovane::VenueFlow {

/// All that the states of the main menu know of each other.
struct MainMenuFSMContext final : ISettingsPageContext {
    UI::MainMenuUI mainMenuUi;
    UI::ListSavesUI slotsUi;
    UI::SettingsUI settingsUi;

    FSMTrigger wantTransitionCurtainsToMain;
    FSMTrigger wantTransitionMainToContinue;
    FSMTrigger wantTransitionMainToLoad;
    FSMTrigger wantTransitionMainToPlay;
    FSMTrigger wantTransitionMainToQuit;
    FSMTrigger wantTransitionMainToSettings;
    FSMTrigger wantTransitionSettingsToMain;
    FSMTrigger wantTransitionLoadToLoad;
    FSMTrigger wantTransitionLoadToMain;
    FSMTrigger wantTransitionLoadToPlay;
    FSMTrigger wantTransitionSelectionToPlay;
    FSMTrigger wantCreditsOpen;
    FSMTrigger wantCreditsClose;

    // Set before the trigger that leaves for play or load, whose states read it as they are
    // entered.
    SaveFileHandle desiredSlot;

    UI::SettingsUI& SettingsUI() override { return settingsUi; }
};

/// A state of the main menu, whose listeners last from its entry to its exit.
class MenuState : public IFSMState, public Trackable {
public:
    explicit MenuState(MainMenuFSMContext& context) : context(context) {}

    void Exit() override {
        for (Event<>* event : std::exchange(listenedTo, {}))
            event->RemoveAllOf(*this);
    }

protected:
    void Listen(Event<>& event, std::function<void()> action) {
        event.Add(this, std::move(action));
        // The event is kept by address, so it has to live until Exit has removed the listener.
        listenedTo.push_back(&event);
    }

    void Listen(Event<>& event, FSMTrigger& trigger) {
        // The trigger is captured by reference and has to outlive the listener, as those in the
        // context do.
        Listen(event, [&trigger] { trigger.Set(); });
    }

    UI::MainMenuObjectData& MainPage() const { return context.mainMenuUi.Data(); }

    MainMenuFSMContext& context;

private:
    std::vector<Event<>*> listenedTo;
};

} // namespace Marovane::VenueFlow
