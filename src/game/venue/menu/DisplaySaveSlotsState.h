#pragma once

#include "game/actors/avatars/AvatarSelection.h"
#include "game/venue/menu/MainMenuFSMContext.h"

namespace Marovane::VenueFlow {

/// A question that a row can ask.
struct DeleteConfirmContent {
    Stringable content;
    Stringable accept;
    Stringable deny;
    Color acceptColor = Color::white;
    Color denyColor = Color::white;
    /// For a question whose Deny changes nothing; otherwise Escape leaves the list.
    bool escapeDenies = false;

    static void Describe(TypeBuilder<DeleteConfirmContent>& type);
};

struct SaveSlotDisplayConfig : Asset {
    LocalizedString slotNameFormat;
    LocalizedString pendingButtonName;
    LocalizedString emptyButtonName;
    LocalizedString continueButtonName;
    LocalizedString corruptedButtonName;
    LocalizedString unreachableButtonName;
    LocalizedString unreadableButtonName;
    DeleteConfirmContent deleteConfirm;
    DeleteConfirmContent ulvraHalvoConfirm;
    Ref<Actors::AvatarSelection> defaultAvatar;
    Ref<Actors::AvatarSelection> ulvraHalvoAvatar;

    static void Describe(TypeBuilder<SaveSlotDisplayConfig>& type);

    AvatarSelectionId DefaultAvatarId() const {
        return defaultAvatar ? defaultAvatar->Id() : AvatarSelectionId();
    }
    AvatarSelectionId GuestAvatarId() const {
        return ulvraHalvoAvatar ? ulvraHalvoAvatar->Id() : AvatarSelectionId();
    }

    Stringable StateToButtonText(SlotState state) const;
};

/// The list of careers. At most one question is open, and only its own row can answer it.
class DisplaySaveSlotsState final : public MenuState {
public:
    DisplaySaveSlotsState(MainMenuFSMContext& context, Ref<SaveSlotDisplayConfig> config)
        : MenuState(context), config(std::move(config)), screen(context.slotsUi.Data()) {}

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;
    void Destroy() override;

private:
    enum class ConfirmMode { Delete, Guest };

    struct Question {
        int row;
        ConfirmMode mode;
    };

    UI::SaveSlotFlowData MakeRow(SaveFileHandle slot) const;
    SlotState StateOf(int row) const { return screen.slots.at(row).slotState.BestData(); }
    void ClearQueues();

    /// Read, and found to hold a career, whole or damaged.
    static bool HoldsCareer(SlotState state);
    void Play(int row);
    void Ask(Question asked);
    void Answer(int row, bool isAccepted);
    void Delete(int row);
    void BeginAs(int row, bool isGuest);

    Ref<SaveSlotDisplayConfig> config;
    UI::ListSavesObjectData& screen;
    std::vector<SaveFileHandle> slots;
    std::optional<Question> question;
};

} // namespace Marovane::VenueFlow
