/*
 * Gathers what one row of the save list needs: the bound row, four more bound fields for its
 * actions, handles to the labels, buttons and panels it works on, and one flag that outlives a
 * single change. Everything but Describe is private, so other code reaches the row through the
 * FlowComponent overrides and the bound fields.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "framework/flow/FlowComponent.h"

namespace Engine {
// The names are enough for the handles below, which keeps these engine headers out of whatever
// includes this one. A source file that calls into one of these types needs its full header.
class Animator;
class Button;
class CanvasGroup;
class Graphic;
class Label;
class RawImage;
} // namespace Engine

namespace Marovane::UI {

// Passed by const reference in this header, so a declaration is enough and the helpers cannot
// change the row they are given.
struct SaveSlotFlowData;

/// One row of the list of saves, with its question. Only the five buttons are required.
class SaveSlotFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SaveSlotFlowComponent>& type);

private:
    void OnCreate() override;
    void OnChanged() override;

    void ShowPreview(const SaveSlotFlowData& row);
    void ShowQuestion(const SaveSlotFlowData& row);
    void HandOnSelection(bool isQuestionShowing);
    void SelectWhatTheCardOffers();
    // Static because the answer depends on the given button alone and not on the state of the row.
    static bool IsSelected(const Handle<Button>& button);

    SerializedFlowField slotData;
    SerializedFlowField onSaveWantLoad;
    SerializedFlowField onSaveDeleteOpenConfirm;
    SerializedFlowField onSaveDeleteConfirm;
    SerializedFlowField onSaveDeleteCancel;

    Handle<Label> slotText;
    Handle<Label> locationText;
    Handle<Label> moneyText;
    Handle<Label> playButtonText;
    Handle<RawImage> snapshotRenderer;
    Ref<Texture> fallbackSnapshotImage;

    Handle<Button> playButton;
    Handle<Button> newGameButton;
    Handle<Button> deleteButton;
    Handle<Button> deleteConfirmButton;
    Handle<Button> deleteCancelButton;

    Handle<Animator> deleteConfirmPanelAnimator;
    Handle<CanvasGroup> deleteConfirmPanelGroup; ///< Lets the question's buttons be pressed while it shows.
    Handle<Component> deleteCancelHotkey; ///< Heard while the question shows: "Deny:InvokeButtonInputAction".
    std::string conformDeleteShowingParam = "isShowing";
    Handle<Label> confirmDeleteContentText;
    Handle<Label> confirmDeleteAcceptText;
    Handle<Label> confirmDeleteDenyText;
    Handle<Graphic> confirmDeleteAcceptGraphic;
    Handle<Graphic> confirmDeleteDenyGraphic;

    Handle<GameObject> corruptedFlag;
    Handle<GameObject> unreachableFlag;
    Handle<GameObject> unreadableFlag;
    Handle<GameObject> notDeletedFlag;
    Handle<GameObject> emptyPanel;
    Handle<GameObject> notEmptyPanel;

    // Starts false, so a new row counts as one whose question was not showing before.
    bool wasQuestionShowing = false;
};

} // namespace Marovane::UI
