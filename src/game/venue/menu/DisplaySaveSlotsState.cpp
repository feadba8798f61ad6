#include "game/venue/menu/DisplaySaveSlotsState.h"

#include "game/painting/PaintMaterialCache.h"
#include "game/saving/SaveFile.h"
#include "game/venue/menu/MainMenuStates.h"

namespace Marovane::VenueFlow {

using Saving::SaveFile;

void DeleteConfirmContent::Describe(TypeBuilder<DeleteConfirmContent>& type) {
    type.Field("content", &DeleteConfirmContent::content).Required();
    type.Field("accept", &DeleteConfirmContent::accept).Required();
    type.Field("deny", &DeleteConfirmContent::deny).Required();
    type.Field("acceptColor", &DeleteConfirmContent::acceptColor);
    type.Field("denyColor", &DeleteConfirmContent::denyColor);
    type.Field("escapeDenies", &DeleteConfirmContent::escapeDenies);
}

void SaveSlotDisplayConfig::Describe(TypeBuilder<SaveSlotDisplayConfig>& type) {
    type.Field("slotNameFormat", &SaveSlotDisplayConfig::slotNameFormat);
    type.Field("pendingButtonName", &SaveSlotDisplayConfig::pendingButtonName);
    type.Field("emptyButtonName", &SaveSlotDisplayConfig::emptyButtonName);
    type.Field("continueButtonName", &SaveSlotDisplayConfig::continueButtonName);
    type.Field("corruptedButtonName", &SaveSlotDisplayConfig::corruptedButtonName);
    type.Field("unreachableButtonName", &SaveSlotDisplayConfig::unreachableButtonName);
    type.Field("unreadableButtonName", &SaveSlotDisplayConfig::unreadableButtonName);
    type.Field("deleteConfirm", &SaveSlotDisplayConfig::deleteConfirm);
    type.Field("ulvraHalvoConfirm", &SaveSlotDisplayConfig::ulvraHalvoConfirm);
    type.Field("defaultAvatar", &SaveSlotDisplayConfig::defaultAvatar);
    type.Field("ulvraHalvoAvatar", &SaveSlotDisplayConfig::ulvraHalvoAvatar);
}

Stringable SaveSlotDisplayConfig::StateToButtonText(SlotState state) const {
    switch (state) {
    case SlotState::Corrupt:
        return corruptedButtonName;
    case SlotState::Unreachable:
        return unreachableButtonName;
    case SlotState::Unreadable:
        return unreadableButtonName;
    case SlotState::Valid:
        return continueButtonName;
    case SlotState::Empty:
        return emptyButtonName;
    case SlotState::Pending:
        break;
    }
    return pendingButtonName;
}

void DisplaySaveSlotsState::Enter() {
    ClearQueues();
    question.reset();

    slots = SaveFile::ListSlots().ValueOrDefault();
    screen.slots.clear();
    for (const SaveFileHandle slot : slots)
        screen.slots.push_back(MakeRow(slot));

    context.slotsUi.Show();
    Listen(screen.onCloseSaveLoad, context.wantTransitionLoadToMain);
}

void DisplaySaveSlotsState::Update(float) {
    if (screen.onSaveWantLoad.IsTriggered())
        Play(screen.onSaveWantLoad.Last());

    // Before any new question, since they answer the one that the player saw.
    for (const int row : screen.onSaveWantDeleteCancel)
        Answer(row, false);
    for (const int row : screen.onSaveWantDeleteConfirm)
        Answer(row, true);

    if (screen.onSaveWantDelete.IsTriggered() && !IsOutOfUse(StateOf(screen.onSaveWantDelete.Last())))
        Ask({screen.onSaveWantDelete.Last(), ConfirmMode::Delete});

    ClearQueues();
}

void DisplaySaveSlotsState::Exit() {
    MenuState::Exit();

    // An open question would keep taking Escape from the screens that come next.
    if (const auto asked = std::exchange(question, std::nullopt))
        screen.slots.at(asked->row).isDeleteConfirmShowing = false;
    context.slotsUi.Hide();
}

void DisplaySaveSlotsState::Destroy() {
    SaveFile::ClearLoadedSlotCache();
}

UI::SaveSlotFlowData DisplaySaveSlotsState::MakeRow(SaveFileHandle slot) const {
    const Stringable name = ConstString(config->slotNameFormat.WithFormat(slot.path + 1));
    const DataFetchRequest<SlotData> preview = SaveFile::LoadSlotData(slot);

    const auto caption = [config = config](const SlotData& data) {
        return config->StateToButtonText(data.slotState);
    };

    // A preview that cannot be had, as of a slot that does not exist, is still pending, and its button says so.
    const DataFetchRequest<SlotData> previewOrPending(preview.BestData(), preview.FetchRequest());

    return {
        .slotName = DataFetchRequest<Stringable>(name),
        .snapshot = preview.Convert(&SlotData::snapshot),
        .location = preview.Convert(&SlotData::milestone),
        .money = preview.Convert(&SlotData::money),
        .slotState = preview.Convert(&SlotData::slotState),
        .loadButtonText = previewOrPending.Convert(caption),
    };
}

void DisplaySaveSlotsState::ClearQueues() {
    screen.onSaveWantLoad.Clear();
    screen.onSaveWantDelete.Clear();
    screen.onSaveWantDeleteConfirm.Clear();
    screen.onSaveWantDeleteCancel.Clear();
}

bool DisplaySaveSlotsState::HoldsCareer(SlotState state) {
    return state == SlotState::Valid || state == SlotState::Corrupt;
}

void DisplaySaveSlotsState::Play(int row) {
    // There may be a good career in it.
    const SlotState state = StateOf(row);
    if (state == SlotState::Pending || IsOutOfUse(state))
        return;

    context.desiredSlot = slots[row];
    if (StateOf(row) == SlotState::Valid) {
        Log::Info("Play Load!");
        context.wantTransitionLoadToLoad.Set();
        return;
    }

    Log::Info("Play Play!");
    if (IsGuestUnlocked())
        Ask({row, ConfirmMode::Guest});
    else
        context.wantTransitionLoadToPlay.Set();
}

void DisplaySaveSlotsState::Ask(Question asked) {
    if (question)
        screen.slots[question->row].isDeleteConfirmShowing = false;
    question = asked;

    // A note tells of the last delete, and a new question, on any row, is what the player does next.
    for (UI::SaveSlotFlowData& row : screen.slots)
        row.isNotDeleted = {};

    const DeleteConfirmContent& texts =
        asked.mode == ConfirmMode::Delete ? config->deleteConfirm : config->ulvraHalvoConfirm;
    UI::SaveSlotFlowData& row = screen.slots.at(asked.row);
    row.deleteConfirmContent = texts.content;
    row.deleteConfirmAccept = texts.accept;
    row.deleteConfirmAcceptColor = texts.acceptColor;
    row.deleteConfirmDeny = texts.deny;
    row.deleteConfirmDenyColor = texts.denyColor;
    row.escapeDenies = texts.escapeDenies;
    row.isDeleteConfirmShowing = true;
}

void DisplaySaveSlotsState::Answer(int row, bool isAccepted) {
    if (!question || question->row != row)
        return;

    const ConfirmMode mode = std::exchange(question, std::nullopt)->mode;
    screen.slots[row].isDeleteConfirmShowing = false;

    if (mode == ConfirmMode::Guest)
        BeginAs(row, isAccepted);
    else if (isAccepted)
        Delete(row);
}

void DisplaySaveSlotsState::Delete(int row) {
    const bool isDeleted = SaveFile::DeleteSave(slots[row]).IsValid();

    // The paintings' cache of a career that stays would only have to be painted again.
    if (isDeleted)
        Painting::PaintMaterialCache::ClearCacheForContext(slots[row]);

    // One that failed may have gone part of the way, so the row reads the slot again in any case, and says that
    // the career could not be deleted only once it finds it still there.
    UI::SaveSlotFlowData& fresh = screen.slots[row] = MakeRow(slots[row]);
    if (!isDeleted)
        fresh.isNotDeleted = fresh.slotState.Convert(&HoldsCareer);
}

void DisplaySaveSlotsState::BeginAs(int row, bool isGuest) {
    if (isGuest)
        SelectAvatar(config->GuestAvatarId());
    else if (SaveFile::GetGlobalData().Data().avatarSelection == config->GuestAvatarId())
        SelectAvatar(config->DefaultAvatarId());

    // Loading an empty slot begins a career, but a damaged one has to be written over.
    if (StateOf(row) == SlotState::Corrupt)
        context.wantTransitionLoadToPlay.Set();
    else
        context.wantTransitionLoadToLoad.Set();
}

} // namespace Marovane::VenueFlow
