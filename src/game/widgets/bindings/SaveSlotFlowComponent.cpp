/*
 * Shows one save slot as a card and turns its buttons into events for the owner. OnCreate connects
 * the buttons; OnChanged then reads the row and sets the buttons, the flags and panels, the
 * preview and the question about deletion, in that order. A click alters nothing on the card by
 * itself: it raises an event with the slot's index, and the card follows when new data arrives.
 * The keyboard selection is moved only after the controls concerned are set, because the choice
 * depends on what is enabled and visible at that moment.
 */
#include "game/widgets/bindings/SaveSlotFlowComponent.h"

#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Label.h"
#include "game/core/authoring/FieldAttributes.h"
#include "game/screens/records/SaveSlotFlowData.h"

namespace Marovane::UI {

namespace {

void Write(const Handle<Label>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

void SetActive(const Handle<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void SaveSlotFlowComponent::Describe(TypeBuilder<SaveSlotFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("slotData", &SaveSlotFlowComponent::slotData);
    type.Field("onSaveWantLoad", &SaveSlotFlowComponent::onSaveWantLoad);
    type.Field("onSaveDeleteOpenConfirm", &SaveSlotFlowComponent::onSaveDeleteOpenConfirm);
    type.Field("onSaveDeleteConfirm", &SaveSlotFlowComponent::onSaveDeleteConfirm);
    type.Field("onSaveDeleteCancel", &SaveSlotFlowComponent::onSaveDeleteCancel);
    type.Field("slotText", &SaveSlotFlowComponent::slotText);
    type.Field("locationText", &SaveSlotFlowComponent::locationText);
    type.Field("moneyText", &SaveSlotFlowComponent::moneyText);
    type.Field("playButtonText", &SaveSlotFlowComponent::playButtonText);
    type.Field("snapshotRenderer", &SaveSlotFlowComponent::snapshotRenderer);
    type.Field("fallbackSnapshotImage", &SaveSlotFlowComponent::fallbackSnapshotImage);
    // The five buttons are required because OnCreate and OnChanged use them without a null test.
    // The labels, flags, panels and animator may be left out.
    Authoring::RequireNotNullOrEmpty(type.Field("playButton", &SaveSlotFlowComponent::playButton));
    Authoring::RequireNotNullOrEmpty(type.Field("newGameButton", &SaveSlotFlowComponent::newGameButton));
    Authoring::RequireNotNullOrEmpty(type.Field("deleteButton", &SaveSlotFlowComponent::deleteButton));
    Authoring::RequireNotNullOrEmpty(
        type.Field("deleteConfirmButton", &SaveSlotFlowComponent::deleteConfirmButton));
    Authoring::RequireNotNullOrEmpty(
        type.Field("deleteCancelButton", &SaveSlotFlowComponent::deleteCancelButton));
    type.Field("deleteConfirmPanelAnimator", &SaveSlotFlowComponent::deleteConfirmPanelAnimator);
    type.Field("deleteConfirmPanelGroup", &SaveSlotFlowComponent::deleteConfirmPanelGroup);
    type.Field("deleteCancelHotkey", &SaveSlotFlowComponent::deleteCancelHotkey);
    type.Field("conformDeleteShowingParam", &SaveSlotFlowComponent::conformDeleteShowingParam);
    type.Field("confirmDeleteContentText", &SaveSlotFlowComponent::confirmDeleteContentText);
    type.Field("confirmDeleteAcceptText", &SaveSlotFlowComponent::confirmDeleteAcceptText);
    type.Field("confirmDeleteDenyText", &SaveSlotFlowComponent::confirmDeleteDenyText);
    type.Field("confirmDeleteAcceptGraphic", &SaveSlotFlowComponent::confirmDeleteAcceptGraphic);
    type.Field("confirmDeleteDenyGraphic", &SaveSlotFlowComponent::confirmDeleteDenyGraphic);
    type.Field("corruptedFlag", &SaveSlotFlowComponent::corruptedFlag);
    type.Field("unreachableFlag", &SaveSlotFlowComponent::unreachableFlag);
    type.Field("unreadableFlag", &SaveSlotFlowComponent::unreadableFlag);
    type.Field("notDeletedFlag", &SaveSlotFlowComponent::notDeletedFlag);
    type.Field("emptyPanel", &SaveSlotFlowComponent::emptyPanel);
    type.Field("notEmptyPanel", &SaveSlotFlowComponent::notEmptyPanel);
}

void SaveSlotFlowComponent::OnCreate() {
    // The callback keeps a reference to the event field, not a copy, so pass it members of this
    // component and nothing shorter-lived. GroupIndex is read at the click, so it is the index the
    // item has by then.
    const auto connect = [this](const Handle<Button>& button, const SerializedFlowField& event) {
        button->onClick.Add(this, [this, &event] { Raise(event, GroupIndex()); });
    };

    // These two raise the same event with the same index, so only the slot's state tells
    // continuing from starting anew.
    connect(playButton, onSaveWantLoad);
    connect(newGameButton, onSaveWantLoad);
    connect(deleteButton, onSaveDeleteOpenConfirm);
    connect(deleteConfirmButton, onSaveDeleteConfirm);
    connect(deleteCancelButton, onSaveDeleteCancel);
}

void SaveSlotFlowComponent::OnChanged() {
    const auto row = GetData<SaveSlotFlowData>(slotData);
    const SlotState state = row.slotState.BestData();
    Log::Info("Slot State: {}", EnumName(state));

    // A damaged slot may hold a career: it can be deleted on purpose, but neither played nor begun afresh
    // over it. One whose file or folder cannot be opened offers nothing at all.
    const bool wasDeleteSelected = IsSelected(deleteButton);
    // At most one of the first two is enabled: Valid gives play, Empty gives a new game, any other
    // state neither. The bin is off for Empty, where there is nothing to delete, and for states
    // out of use.
    playButton->SetInteractable(state == SlotState::Valid);
    newGameButton->SetInteractable(state == SlotState::Empty);
    deleteButton->SetInteractable(state != SlotState::Empty && !IsOutOfUse(state));

    // At most one of these first three shows, as each tests for a different state. The not-deleted
    // flag has its own request and can show beside them.
    SetActive(corruptedFlag, state == SlotState::Corrupt);
    SetActive(unreachableFlag, state == SlotState::Unreachable);
    SetActive(unreadableFlag, state == SlotState::Unreadable);
    SetActive(notDeletedFlag, row.isNotDeleted.BestData());
    SetActive(emptyPanel, state == SlotState::Empty);
    SetActive(notEmptyPanel, state != SlotState::Empty);
    // Runs after the panels are switched, because the choice skips buttons in hidden panels. When
    // a deleted slot turns Empty, the bin is disabled and the new-game button takes the selection
    // if it is visible.
    if (wasDeleteSelected && !deleteButton->IsInteractable())
        SelectWhatTheCardOffers();

    ShowPreview(row);
    ShowQuestion(row);
}

void SaveSlotFlowComponent::ShowPreview(const SaveSlotFlowData& row) {
    const bool isValid = row.slotState.BestData() == SlotState::Valid;

    Write(slotText, row.slotName.BestData().Value());
    Write(locationText, row.location.BestData().Value());
    Write(playButtonText, row.loadButtonText.BestData().Value());
    Write(moneyText, isValid ? std::to_string(row.money.BestData()) : "");

    // Two cases end at the fallback image: a slot that is not Valid, even if its request still
    // holds a picture, and a Valid one whose snapshot is null.
    const Ref<Texture> snapshot = isValid ? row.snapshot.BestData() : nullptr;
    if (snapshotRenderer)
        snapshotRenderer->SetTexture(snapshot ? snapshot : fallbackSnapshotImage);
}

void SaveSlotFlowComponent::ShowQuestion(const SaveSlotFlowData& row) {
    if (deleteConfirmPanelAnimator)
        deleteConfirmPanelAnimator->SetBool(conformDeleteShowingParam, row.isDeleteConfirmShowing);

    // A hidden question answers nothing: neither a key, which goes to the screen's Back instead, nor the
    // selection.
    if (deleteConfirmPanelGroup)
        deleteConfirmPanelGroup->SetInteractable(row.isDeleteConfirmShowing);
    // Both must hold: while the question is open but escapeDenies is false, the hotkey stays off.
    if (deleteCancelHotkey)
        deleteCancelHotkey->SetEnabled(row.isDeleteConfirmShowing && row.escapeDenies);
    // Comes after the group is set, so that the answer to be selected is already usable when the
    // question opens.
    HandOnSelection(row.isDeleteConfirmShowing);

    // A question that is closing keeps its words while it fades.
    if (!row.isDeleteConfirmShowing)
        return;

    Write(confirmDeleteContentText, row.deleteConfirmContent.Value());
    Write(confirmDeleteAcceptText, row.deleteConfirmAccept.Value());
    Write(confirmDeleteDenyText, row.deleteConfirmDeny.Value());

    if (confirmDeleteAcceptGraphic)
        confirmDeleteAcceptGraphic->SetColor(row.deleteConfirmAcceptColor);
    if (confirmDeleteDenyGraphic)
        confirmDeleteDenyGraphic->SetColor(row.deleteConfirmDenyColor);
}

/// The question lies over the card, and over the bin that asked it: the keys' choice goes from the bin to the safe
/// answer, and back from an answer to what the card then offers, or the next press would be lost on a control that
/// cannot be seen or used.
void SaveSlotFlowComponent::HandOnSelection(bool isQuestionShowing) {
    // Acts only when the question opens or closes; data that arrives in between leaves the
    // player's selection alone.
    if (std::exchange(wasQuestionShowing, isQuestionShowing) == isQuestionShowing)
        return;

    // Only a selection on this card's own bin is handed over, so one on another card stays where
    // it is.
    if (isQuestionShowing && IsSelected(deleteButton) && deleteCancelButton)
        deleteCancelButton->Select();
    else if (!isQuestionShowing && (IsSelected(deleteCancelButton) || IsSelected(deleteConfirmButton)))
        SelectWhatTheCardOffers();
}

// A missing button or event system counts as not selected. The event system holds objects, so the
// button's owner is compared, not the button.
bool SaveSlotFlowComponent::IsSelected(const Handle<Button>& button) {
    const EventSystem* events = EventSystem::Current();
    return button && events && events->CurrentSelected() == &button->Owner();
}

/// The bin while there is a career to delete, else a new career or the one to continue.
void SaveSlotFlowComponent::SelectWhatTheCardOffers() {
    // The first match wins, so the order is the preference. A button must be enabled and also
    // visible through all its parents; if none is, the selection stays where it was.
    for (const Handle<Button>& button : {deleteButton, newGameButton, playButton}) {
        if (button && button->IsInteractable() && button->Owner().IsActiveInHierarchy()) {
            button->Select();
            return;
        }
    }
}

} // namespace Marovane::UI
