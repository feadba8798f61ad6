#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/gallery/IPopupGallery.h"
#include "game/contracts/items/ItemId.h"
#include "game/contracts/quests/QuestId.h"
#include "game/contracts/ui/IHUD.h"
#include "game/contracts/world/RegionId.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/InjectObject.h"
#include "game/screens/walking/TraversalMenuUI.h"

// The states of the player's brain that drive the traversal menu.

namespace Marovane::Brains {

/// An id that is not valid switches off what it stands for.
struct TraversalIds {
    ItemId easel;
    ItemId table;
    RegionId autoFoldRegion;          ///< Leaving it folds both away.
    RegionId disallowPlacementRegion; ///< Inside it they can only be folded.
    QuestId hasViewedEaselQuest;
    QuestId hasViewedTableQuest;
    QuestState notCompletedState;
    QuestState completedState;
};

/// While the player is free: keeps the two toggles true to what stands in the world, turns a change of one
/// into a message to the player's own actor, and points each out until it has been used or long enough seen.
class TraversalUIDisplayState final : public IFSMState, public Trackable {
public:
    TraversalUIDisplayState(IActor& actor, UI::TraversalMenuUI& traversalUi, const TraversalIds& ids);

    void Enter() override;
    void Exit() override;
    void Update(float delta) override;

private:
    /// The easel or the table, with its fields of the screen.
    struct Popup {
        PopupObjectId id;
        ItemId item;
        QuestId tutorialQuest;
        UI::ToggleData& toggle;
        bool& buttonShowing;
        bool& buttonIsInteractable;
        bool& tutorialShowing;
        bool shouldShow = false; ///< The value of the toggle that was last acted on.
        float tutorialTimer = 0.0f;

        void SetToggle(bool isOn) { shouldShow = toggle.isOn = isOn; }
    };

    void UpdateTutorial(Popup& popup);
    void UpdateToggle(Popup& popup);
    void OnActorEnterRegion(IActor& entering, RegionId region);
    void OnActorLeaveRegion(IActor& leaving, RegionId region);
    void FoldAll();

    IActor& actor;
    UI::TraversalMenuUI& traversalUi;
    TraversalIds ids;
    InjectReference<IPopupGallery> gallery;
    Popup easel;
    Popup table;
    bool isPopupPlacementBlocked = false;
};

/// While something is being put up: the buttons stay, but cannot be pressed. The table, put up, opens the bag at
/// once, before the painter has stepped up to it: meanwhile the buttons, which nothing could press, stand aside.
class TraversalUIInactiveState final : public IFSMState {
public:
    TraversalUIInactiveState(IActor& actor, UI::TraversalMenuUI& traversalUi, const TraversalIds& ids,
                             std::function<bool()> isTalking)
        : actor(actor), traversalUi(traversalUi), ids(ids), isTalking(std::move(isTalking)) {}

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    void ShowButtons();

    IActor& actor;
    UI::TraversalMenuUI& traversalUi;
    TraversalIds ids;
    std::function<bool()> isTalking;
};

/// Keeps the money counter true, and shows it when asked.
class UpdateTraversalMoneyState final : public IFSMState, public InjectObject, public IHUD {
public:
    UpdateTraversalMoneyState(IActor& actor, UI::TraversalMenuUI& traversalUi, ItemId currencyId);

    void ShowMoney() override;
    void HideMoney() override;

    void Enter() override;
    void Update(float delta) override;
    void Exit() override { traversalUi.PopShowing(); }
    void Destroy() override { Disable(); }

private:
    IActor& actor;
    UI::TraversalMenuUI& traversalUi;
    ItemId currencyId;
};

} // namespace Marovane::Brains
