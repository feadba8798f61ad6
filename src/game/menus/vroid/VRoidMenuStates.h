#pragma once

#include "framework/platform/vroid/VRoid.h"
#include "game/actors/avatars/AvatarSelection.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/core/fsm/FSMTrigger.h"
#include "game/screens/menu/SettingsUI.h"
#include "game/screens/menu/VRoidUI.h"

#include <deque>

// The states behind the avatar screen: whether the settings offer it, whether it shows, the sign-in, and one
// page of the player's own models for each listing.

namespace Marovane::Menus {

/// What the states of one avatar menu share. The machine's states keep it alive, so the triggers and the
/// screen last as long as the transitions that read them.
struct VRoidMenuContext final : Trackable {
    explicit VRoidMenuContext(UI::SettingsUI& settingsUI) : settingsUI(settingsUI) {}

    UI::SettingsUI& settingsUI; ///< Whose button opens the screen.
    UI::VRoidUI ui;
    FSMTrigger openVRoidTrigger;
    FSMTrigger closeVRoidTrigger;
};

using VRoidMenuContextPtr = std::shared_ptr<VRoidMenuContext>;

/// No avatar screen to offer: the settings show no button for it.
class VRoidDisabledState final : public IFSMState {
public:
    explicit VRoidDisabledState(UI::SettingsUI& settingsUI) : settingsUI(settingsUI) {}

    void Enter() override { settingsUI.Data().showVRoidButton = false; }

private:
    UI::SettingsUI& settingsUI;
};

/// The settings offer the avatar screen, which is closed.
class VRoidHiddenState final : public IFSMState {
public:
    VRoidHiddenState(VRoidMenuContextPtr context, UI::SettingsUI& settingsUI)
        : context(std::move(context)), settingsUI(settingsUI) {}

    void Enter() override;

private:
    VRoidMenuContextPtr context;
    UI::SettingsUI& settingsUI;
};

/// The avatar screen is open, and runs the sign-in machine until it is closed.
class VRoidDisplayState final : public IFSMState {
public:
    VRoidDisplayState(VRoidMenuContextPtr context, Ref<Actors::AvatarSelection> vroidAvatarSelection,
                      Ref<Actors::AvatarSelection> resetAvatarSelection);

    void Enter() override;
    void Exit() override;
    void Update(float delta) override { menuStates->Update(delta); }
    void Destroy() override { menuStates->Destroy(); }

private:
    VRoidMenuContextPtr context;
    FSMMachinePtr menuStates;
};

/// Never entered: it releases the screen when the machine is destroyed.
class VRoidDisposeState final : public IFSMState {
public:
    explicit VRoidDisposeState(VRoidMenuContextPtr context) : context(std::move(context)) {}

    void Destroy() override { context->ui.Dispose(); }

private:
    VRoidMenuContextPtr context;
};

/// Shows the sign-in overlay, whose button starts the sign-in; with `autoAuth` it starts by itself.
class VRoidAuthenticateState final : public IFSMState, public Trackable {
public:
    VRoidAuthenticateState(VRoidMenuContextPtr context, bool autoAuth)
        : context(std::move(context)), autoAuth(autoAuth) {}

    void Enter() override;
    void Exit() override;

private:
    void OpenOAuth();

    VRoidMenuContextPtr context;
    bool autoAuth;
};

/// The player is signed in: the tabs of the listings, the account, and clearing the choice or signing out.
class VRoidModelSelectState final : public IFSMState, public Trackable {
public:
    VRoidModelSelectState(VRoidMenuContextPtr context, Ref<Actors::AvatarSelection> vroidAvatarSelection,
                          Ref<Actors::AvatarSelection> resetAvatarSelection);

    void Enter() override;
    void Exit() override;
    void Update(float delta) override { pagesFSM->Update(delta); }
    void Destroy() override { pagesFSM->Destroy(); }

private:
    void OnClearModel();
    void OnSignOut();

    VRoidMenuContextPtr context;
    Ref<Actors::AvatarSelection> vroidAvatarSelection;
    Ref<Actors::AvatarSelection> resetAvatarSelection;
    std::vector<Tolvex::Platform::VRoidModelListingType> listingTypes; ///< Read once, as the menu is built.
    FSMMachinePtr pagesFSM;
};

/// One listing's page: its models arrive page by page, and a click on one wears it.
class VRoidModelSelectPageState final : public IFSMState, public Trackable {
public:
    VRoidModelSelectPageState(VRoidMenuContextPtr context,
                              Tolvex::Platform::VRoidModelListingType listingType,
                              Ref<Actors::AvatarSelection> vroidAvatarSelection);

    void Enter() override;
    void Exit() override;
    void Update(float delta) override;

private:
    using Portrait = DataFetchRequest<Ref<Texture>>;
    using Listing = DataFetchRequest<Tolvex::Platform::VRoidModelInfoList>;

    void ShowMore();
    void ChooseModel(int index);
    void TakeListing();

    VRoidMenuContextPtr context;
    Tolvex::Platform::VRoidModelListingType listingType;
    Ref<Actors::AvatarSelection> vroidAvatarSelection;
    std::vector<std::pair<Tolvex::Platform::VRoidModelInfo, Portrait>> listedModels; ///< In listed order.
    std::deque<Listing> pendingModelListings; ///< Taken in the order asked, each once it has ended.
    /// How the wearing of a chosen model goes, as the callback tells it; shared with its handlers, which may
    /// outlive this state.
    struct ModelUse {
        bool isLoading = true;
        float progress = 0.0f;
    };

    std::shared_ptr<AvatarSelectionYieldInstruction> loadInstruction; ///< Of the last model chosen here.
    std::shared_ptr<ModelUse> modelUse;                               ///< The same, through the callback.
};

} // namespace Marovane::Menus
