/*
 * Drives the traversal menu through states that write to the same menu data. The display state
 * works the easel and table toggles: it compares each with what the gallery shows, and turns a
 * change made by the player into a message to place or pick up the item. The inactive state keeps
 * the buttons visible but unusable, and the money state keeps the currency count up to date. What
 * a state pushes or shows has to be undone on its way out, since the next one finds the same menu.
 */
#include "game/brains/player/TraversalStates.h"

#include "engine/base/Time.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/venue/ISceneIntro.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Brains {

using Items::ActorInventory::CountItems;

namespace {

// These ids name the popups both to the gallery and in the place and pickup messages, so they must
// stay distinct.
constexpr PopupObjectId easelPopup{1};
constexpr PopupObjectId tablePopup{2};
constexpr float tutorialDelay = 1.1f;

bool IsIntroPlaying() {
    return Inject::Get<ISceneIntro>()->IsIntroPlaying();
}

} // namespace

TraversalUIDisplayState::TraversalUIDisplayState(IActor& actor, UI::TraversalMenuUI& traversalUi,
                                                 const TraversalIds& ids)
    : actor(actor),
      traversalUi(traversalUi),
      ids(ids),
      easel{.id = easelPopup,
            .item = ids.easel,
            .tutorialQuest = ids.hasViewedEaselQuest,
            .toggle = traversalUi.Data().showGallery,
            .buttonShowing = traversalUi.Data().easelButtonShowing,
            .buttonIsInteractable = traversalUi.Data().easelButtonIsInteractable,
            .tutorialShowing = traversalUi.Data().easelTutorialShowing},
      table{.id = tablePopup,
            .item = ids.table,
            .tutorialQuest = ids.hasViewedTableQuest,
            .toggle = traversalUi.Data().showExpoSlot,
            .buttonShowing = traversalUi.Data().tableButtonShowing,
            .buttonIsInteractable = traversalUi.Data().tableButtonIsInteractable,
            .tutorialShowing = traversalUi.Data().tableTutorialShowing} {
    traversalUi.PopShowing();
    traversalUi.Show();
}

void TraversalUIDisplayState::Enter() {
    for (Popup* popup : {&easel, &table}) {
        // The toggles start from what the gallery already shows, so a popup that is still up
        // begins as switched on.
        popup->SetToggle(gallery->IsShowing(popup->id));
        popup->buttonShowing = !IsIntroPlaying();
    }

    const auto regions = Inject::Get<IActorRegionChangeBroadcaster>();
    regions->onActorEnterRegion.Add(this, &TraversalUIDisplayState::OnActorEnterRegion);
    regions->onActorLeaveRegion.Add(this, &TraversalUIDisplayState::OnActorLeaveRegion);
    // The region events only report changes, so an actor already standing in the region has to be
    // asked about here.
    isPopupPlacementBlocked = regions->IsActorInRegion(actor.Id(), ids.disallowPlacementRegion);
}

void TraversalUIDisplayState::Exit() {
    traversalUi.PopShowing();
    easel.buttonShowing = false;
    table.buttonShowing = false;

    const auto regions = Inject::Get<IActorRegionChangeBroadcaster>();
    regions->onActorEnterRegion.RemoveAllOf(*this);
    regions->onActorLeaveRegion.RemoveAllOf(*this);
    // No leave event will arrive now that the listeners are gone, so this lifts the placement
    // block by hand. If the same region is also the autoFoldRegion, it folds the popups too.
    OnActorLeaveRegion(actor, ids.disallowPlacementRegion);
}

void TraversalUIDisplayState::Update(float) {
    for (Popup* popup : {&easel, &table}) {
        popup->buttonShowing = !IsIntroPlaying() && CountItems(actor, popup->item) > 0;
        UpdateTutorial(*popup);
    }

    // The whole menu comes with the easel.
    traversalUi.Data().isShowing = easel.buttonShowing;
    // Without an easel the table's toggle isn't handled either, even if the actor has a table.
    if (!easel.buttonShowing)
        return;

    UpdateToggle(easel);
    UpdateToggle(table);
}

// The timer only runs while the button shows and the quest is still in notCompletedState, so time
// spent with the button hidden doesn't count towards the delay.
void TraversalUIDisplayState::UpdateTutorial(Popup& popup) {
    const auto quests = Inject::Get<IQuestTracker>();
    if (!popup.buttonShowing || !popup.tutorialQuest.IsValid() ||
        quests->GetQuestState(popup.tutorialQuest) != ids.notCompletedState)
        return;

    // The pointer stays until its toggle is used: only that counts as having seen it.
    popup.tutorialTimer += Time::Delta();
    if (popup.tutorialTimer > tutorialDelay)
        popup.tutorialShowing = true;
    // Tested after the delay, so using the toggle wins in the same frame. Someone who uses it
    // within the first 1.1 seconds completes the quest without ever seeing the pointer.
    if (popup.toggle.isOn) {
        popup.tutorialShowing = false;
        quests->SetQuestState(popup.tutorialQuest, ids.completedState);
    }
}

void TraversalUIDisplayState::UpdateToggle(Popup& popup) {
    // The block only prevents putting something up: a toggle that is on can still be switched off.
    popup.buttonIsInteractable = !isPopupPlacementBlocked || popup.toggle.isOn;

    // Untouched, it follows the world: that is also how it springs back after a refused request.
    const bool isUp = gallery->IsShowing(popup.id);
    if (popup.shouldShow == popup.toggle.isOn) {
        popup.SetToggle(isUp);
        return;
    }

    // Reached only when the player has changed the toggle. Say the popup is down and they switch
    // it on: shouldShow becomes true and a PlaceItemMessage goes out. In the next frame the two
    // agree, and the toggle takes whatever the gallery then shows.
    popup.shouldShow = popup.toggle.isOn;
    if (isUp) {
        // The camera stays active while the other popup is still wanted; it is released only when
        // both are off.
        gallery->SetCameraActive(easel.shouldShow || table.shouldShow);
        actor.SendMessage(PickupItemMessage{popup.id});
    } else {
        gallery->SetCameraActive(true);
        actor.SendMessage(PlaceItemMessage{popup.id});
    }
}

void TraversalUIDisplayState::OnActorEnterRegion(IActor& entering, RegionId region) {
    if (&entering == &actor && region == ids.disallowPlacementRegion)
        isPopupPlacementBlocked = true;
}

void TraversalUIDisplayState::OnActorLeaveRegion(IActor& leaving, RegionId region) {
    if (&leaving != &actor)
        return;

    // The validity test keeps an unset autoFoldRegion from matching an equally unset region.
    if (region.IsValid() && region == ids.autoFoldRegion)
        FoldAll();
    if (region == ids.disallowPlacementRegion)
        isPopupPlacementBlocked = false;
}

// Both toggles go off, but only popups that are really up get a pickup message.
void TraversalUIDisplayState::FoldAll() {
    gallery->SetCameraActive(false);
    for (Popup* popup : {&easel, &table}) {
        popup->SetToggle(false);
        if (gallery->IsShowing(popup->id))
            actor.SendMessage(PickupItemMessage{popup->id});
    }
}

void TraversalUIInactiveState::Enter() {
    UI::TraversalMenuObjectData& menu = traversalUi.Data();
    menu.easelButtonIsInteractable = false;
    menu.tableButtonIsInteractable = false;

    // Paired with the PopShowing in Exit.
    traversalUi.PushShowing();
    ShowButtons();
}

void TraversalUIInactiveState::Update(float) {
    ShowButtons();
}

// Run on Enter and again in each Update, because the item counts and the talking can change while
// the state lasts.
void TraversalUIInactiveState::ShowButtons() {
    UI::TraversalMenuObjectData& menu = traversalUi.Data();
    const bool standsAside = isTalking();
    menu.easelButtonShowing = !standsAside && CountItems(actor, ids.easel) > 0;
    menu.tableButtonShowing = !standsAside && CountItems(actor, ids.table) > 0;
}

void TraversalUIInactiveState::Exit() {
    UI::TraversalMenuObjectData& menu = traversalUi.Data();
    menu.easelButtonIsInteractable = true;
    menu.tableButtonIsInteractable = true;

    traversalUi.PopShowing();
    // The buttons are left hidden but usable, so the state that follows decides whether they show.
    menu.easelButtonShowing = false;
    menu.tableButtonShowing = false;
}

UpdateTraversalMoneyState::UpdateTraversalMoneyState(IActor& actor, UI::TraversalMenuUI& traversalUi,
                                                     ItemId currencyId)
    : InjectObject(true), actor(actor), traversalUi(traversalUi), currencyId(currencyId) {
    DefineAs<IHUD>(this);
    traversalUi.Data().currencyShowing = false;
}

// Each call should be matched by one to HideMoney, which pops what is pushed here.
void UpdateTraversalMoneyState::ShowMoney() {
    traversalUi.Data().currencyShowing = true;
    traversalUi.PushShowing();
}

void UpdateTraversalMoneyState::HideMoney() {
    traversalUi.Data().currencyShowing = false;
    traversalUi.PopShowing();
}

void UpdateTraversalMoneyState::Enter() {
    // The count goes through triggerSetMoney once on entry; after that, Update writes it to money.
    traversalUi.Data().triggerSetMoney.Set(CountItems(actor, currencyId));
}

void UpdateTraversalMoneyState::Update(float) {
    traversalUi.Data().money = CountItems(actor, currencyId);
}

} // namespace Marovane::Brains
