/*
 * Drives the main menu's states without a real screen: a test writes to the records that the
 * screens would fill, raises their buttons, updates the state and then looks at the records, the
 * transition triggers and the files on disk. Slots are read over several steps after Enter, so
 * tests wait for a slot's state before pressing anything that depends on it. The later tests do
 * the same for the settings pages, where a row's handle is the link to a stored option, and for
 * the consent question and some smaller states.
 */
#include "VenueStage.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Text.h"
#include "engine/os/Display.h"
#include "engine/os/Preferences.h"
#include "framework/platform/telemetry/Telemetry.h"
#include "game/saving/SaveFile.h"
#include "game/saving/options/PlayerOptions.h"
#include "game/venue/menu/DisplaySaveSlotsState.h"
#include "game/venue/menu/MainMenuStates.h"
#include "game/venue/menu/OtherTargetStates.h"
#include "game/venue/settings/SettingsPages.h"
#include "support/FaultyFileSystem.h"

namespace Marovane::VenueFlow {
namespace {

using namespace Saving;

class Menu : public VenueStage {
protected:
    // Changes a copy of the whole global record and stores it back, so its other fields keep their
    // values.
    static void UnlockGuest() {
        SaveFileGlobalData record = SaveFile::GetGlobalData().Data();
        record.isHalvoUnlocked = true;
        SaveFile::StoreGlobalData(record);
    }

    SlotState StateOf(int row) const { return list.slots.at(row).slotState.BestData(); }

    // The trigger only queues the press. The update, with no time passing, makes the state handle
    // it before this returns, so callers can check the outcome on the next line.
    void Press(EventQueue<int>& button, int row) {
        button.Trigger(row);
        slots.Update(0.0f);
    }

    // Must stay the first member: the two references below point into it and the state is built on
    // it, and members are initialised in the order of declaration.
    MainMenuFSMContext context;
    UI::ListSavesObjectData& list = context.slotsUi.Data();
    UI::MainMenuObjectData& page = context.mainMenuUi.Data();
    DisplaySaveSlotsState slots{context, Assets::Load<SaveSlotDisplayConfig>("menu/Slots")};
};

TEST_F(Menu, ASlotThatIsNotReadYetIsNeverPlayedOver) {
    WriteFile(SlotFile(1), "Something that might be a career");
    slots.Enter();
    // The text is no valid career, but right after Enter nobody knows that yet.
    ASSERT_EQ(StateOf(1), SlotState::Pending);
    EXPECT_EQ(list.slots[1].loadButtonText.BestData().Value(), "Reading…");

    Press(list.onSaveWantLoad, 1);
    EXPECT_FALSE(context.wantTransitionLoadToPlay.IsSet());
    EXPECT_FALSE(context.wantTransitionLoadToLoad.IsSet());
    // The press would have put 1 here, as it does for a row that may be played.
    EXPECT_EQ(context.desiredSlot.path, 0);

    EXPECT_TRUE(StepUntil([&] { return StateOf(1) == SlotState::Corrupt; }));
    EXPECT_EQ(log.Take(LogLevel::Error, "Slot corrupt"), 1);
}

TEST_F(Menu, SlotsWhoseFolderCannotBeOpenedSaySoAndOfferNothing) {
    std::filesystem::remove_all(SavesFolder());
    // A plain file now stands where the folder should be, so each path below it fails to open.
    // That differs from a missing folder, which would only mean empty slots.
    WriteFile(SavesFolder(), "A shopping list where the careers go");
    slots.Enter();
    const auto isUnreachable = [&](int row) { return StateOf(row) == SlotState::Unreachable; };
    ASSERT_TRUE(StepUntil([&] { return isUnreachable(0) && isUnreachable(1) && isUnreachable(2); }));
    EXPECT_EQ(list.slots[0].loadButtonText.BestData().Value(), "Out of reach");

    Press(list.onSaveWantLoad, 0);
    Press(list.onSaveWantDelete, 1);
    EXPECT_FALSE(context.wantTransitionLoadToPlay.IsSet());
    EXPECT_FALSE(context.wantTransitionLoadToLoad.IsSet());
    EXPECT_FALSE(list.slots[1].isDeleteConfirmShowing);
    // The file in the way must come through both presses unchanged.
    EXPECT_EQ(ReadFile(SavesFolder()), "A shopping list where the careers go");
    EXPECT_THAT(log.Take(LogLevel::Error), testing::Each(testing::HasSubstr("Not a directory")));
}

// The two cases fail at different points. A folder can be opened, but reading it is refused; a
// link that names itself fails as soon as its path is resolved. Both must end as Unreadable, which
// differs from Corrupt in that nothing is known about the contents, and so neither playing nor
// deleting is offered.
TEST_F(Menu, ASlotWhoseFileCannotBeReadSaysSoAndLeavesItAlone) {
    const struct {
        const char* name;
        void (*stage)(const Path& slotFile);
        const char* complaint;
    } cases[] = {
        {"a folder opens but cannot be read",
         [](const Path& slotFile) { WriteFile(slotFile / "note", "A folder where a career goes"); },
         "Is a directory"},
        {"a link to itself cannot even be looked at",
         [](const Path& slotFile) { std::filesystem::create_symlink(slotFile.filename(), slotFile); },
         "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(SavesFolder());
        c.stage(SlotFile(1));
        slots.Enter();
        ASSERT_TRUE(StepUntil([&] {
            // Row 0 has no file and must come out Empty, so the trouble stays with the one slot.
            return StateOf(0) == SlotState::Empty && StateOf(1) != SlotState::Pending;
        })) << "it stays Reading…";
        ASSERT_EQ(StateOf(1), SlotState::Unreadable);
        EXPECT_EQ(list.slots[1].loadButtonText.BestData().Value(), "Stuck shut");

        Press(list.onSaveWantLoad, 1);
        Press(list.onSaveWantDelete, 1);
        EXPECT_FALSE(context.wantTransitionLoadToPlay.IsSet()) << "a new career would be saved over it";
        EXPECT_FALSE(context.wantTransitionLoadToLoad.IsSet());
        EXPECT_FALSE(list.slots[1].isDeleteConfirmShowing);
        // The link must be tested first. is_symlink looks at the link itself, while exists would
        // follow it and throw on the loop; the short circuit keeps that from being reached.
        EXPECT_TRUE(std::filesystem::is_symlink(SlotFile(1)) ||
                    std::filesystem::exists(SlotFile(1) / "note"));
        EXPECT_THAT(log.Take(LogLevel::Error), testing::Each(testing::HasSubstr(c.complaint)));

        // The same state is entered again in the next round, so it is left first and the path is
        // cleared for the next case.
        slots.Exit();
        std::filesystem::remove_all(SlotFile(1));
    }
}

// One confirmation panel serves two questions. After a load press, the cancel answer still goes on
// to play the slot; after a delete press, cancel keeps the file and confirm removes it. Row and
// question therefore have to be matched before an answer counts.
TEST_F(Menu, AnAnswerReachesOnlyTheQuestionThatItsRowAsked) {
    UnlockGuest();
    WriteFile(SlotFile(0), "Damaged, but still the player's");
    WriteFile(SlotFile(1), "Damaged, but still the player's");
    slots.Enter();
    ASSERT_TRUE(
        StepUntil([&] { return StateOf(0) == SlotState::Corrupt && StateOf(1) == SlotState::Corrupt; }));
    EXPECT_EQ(log.Take(LogLevel::Error, "Slot corrupt"), 2);

    Press(list.onSaveWantLoad, 1);
    EXPECT_TRUE(list.slots[1].isDeleteConfirmShowing);
    EXPECT_FALSE(list.slots[1].escapeDenies) << "Escape begins no career";
    // Asking on row 0 withdraws the question on row 1.
    Press(list.onSaveWantDelete, 0);
    EXPECT_FALSE(list.slots[1].isDeleteConfirmShowing);
    EXPECT_TRUE(list.slots[0].escapeDenies) << "Escape keeps the career";
    // A late answer for row 1, whose question is gone. It must neither delete slot 1 nor be taken
    // as the answer for row 0.
    Press(list.onSaveWantDeleteConfirm, 1);
    EXPECT_TRUE(std::filesystem::exists(SlotFile(0)));
    EXPECT_TRUE(std::filesystem::exists(SlotFile(1)));

    Press(list.onSaveWantDeleteConfirm, 0);
    EXPECT_FALSE(std::filesystem::exists(SlotFile(0)));
    EXPECT_FALSE(context.wantTransitionLoadToPlay.IsSet());

    // Asks on row 1 again, now with no other question open, so this time the answer counts.
    Press(list.onSaveWantLoad, 1);
    Press(list.onSaveWantDeleteCancel, 1);
    EXPECT_TRUE(context.wantTransitionLoadToPlay.IsSet()) << "a damaged slot is begun afresh, not loaded";
    EXPECT_FALSE(context.wantTransitionLoadToLoad.IsSet());
    EXPECT_EQ(context.desiredSlot.path, 1);
}

TEST_F(Menu, ADeleteThatFailsLeavesTheCardNamingWhatTheSlotHolds) {
    // Each operation from the answer on fails in turn, the last round failing none.
    FaultyFileSystem disk;
    // Declared after the disk so that it is destroyed first, while the disk it refers to still
    // exists.
    const ScopedFileSystem onDisk(disk);
    int refusals = 0;
    // The first round has to run before anything can have faulted, hence the separate test for 1.
    // After that, a round without a fault means the number has passed the last operation, and the
    // sweep ends.
    for (int operation = 1; operation == 1 || disk.HasFaulted(); ++operation) {
        SCOPED_TRACE(operation);
        disk.Restart();
        // These calls return an error, so false means that they succeeded.
        ASSERT_FALSE(disk.CreateFolders(SavesFolder()));
        ASSERT_FALSE(disk.WriteAll(SlotFile(1), AsBytes("Damaged, but still the player's")));
        slots.Enter();
        ASSERT_TRUE(StepUntil([&] { return StateOf(1) == SlotState::Corrupt; }));

        Press(list.onSaveWantDelete, 1);
        // Armed only after the slot was read and the question asked, so neither the setup nor the
        // first reading uses up the count.
        disk.FailOperation(operation, Fault::Once);
        Press(list.onSaveWantDeleteConfirm, 1);
        ASSERT_TRUE(StepUntil([&] { return StateOf(1) != SlotState::Pending; })) << "it stays Reading…";

        // The removal may have gone through before the fault, and a reading that meets one says so.
        const bool isThere = disk.Exists(SlotFile(1));
        const SlotState state = StateOf(1);
        const bool isUnread = state == SlotState::Unreadable || state == SlotState::Unreachable;
        EXPECT_TRUE(state == (isThere ? SlotState::Corrupt : SlotState::Empty) || isUnread)
            << EnumName(state);
        // The card says "not deleted" only when the file is still there and was read again. If
        // that reading met the fault instead, the slot's state tells of it and the note stays off.
        const bool isRefused = isThere && state == SlotState::Corrupt;
        EXPECT_EQ(list.slots[1].isNotDeleted.BestData(), isRefused) << EnumName(state);
        refusals += isRefused ? 1 : 0;

        // What is logged depends on which operation failed, so the errors are taken without a
        // check.
        log.Take(LogLevel::Error);
        slots.Exit();
    }
    // Without at least one refused delete, the rounds above would never have tested the note being
    // shown.
    EXPECT_GT(refusals, 0);

    // A disk that takes no change at all, as a read-only one.
    disk.Restart();
    for (const int slot : {0, 1})
        ASSERT_FALSE(disk.WriteAll(SlotFile(slot), AsBytes("Damaged, but still the player's")));
    slots.Enter();
    ASSERT_TRUE(
        StepUntil([&] { return StateOf(0) == SlotState::Corrupt && StateOf(1) == SlotState::Corrupt; }));
    disk.MakeReadOnly();
    Press(list.onSaveWantDelete, 1);
    Press(list.onSaveWantDeleteConfirm, 1);
    // The note waits for the new reading, because only that tells whether the file is still there.
    EXPECT_FALSE(list.slots[1].isNotDeleted.BestData()) << "before the slot is read again";
    ASSERT_TRUE(StepUntil([&] { return list.slots[1].isNotDeleted.BestData(); }));
    EXPECT_EQ(StateOf(1), SlotState::Corrupt);
    EXPECT_EQ(*disk.ReadText(SlotFile(1)), "Damaged, but still the player's");
    EXPECT_EQ(log.Take(LogLevel::Error, "Read-only file system"), 1);

    // The note tells of that delete only until the player asks anything again, of another career or of this.
    for (const int row : {0, 1}) {
        // Each round brings the note up afresh. Row 0 then asks about another career and row 1
        // about the same one; either must clear it, and cancelling must not bring it back.
        Press(list.onSaveWantDelete, 1);
        Press(list.onSaveWantDeleteConfirm, 1);
        ASSERT_TRUE(StepUntil([&] { return list.slots[1].isNotDeleted.BestData(); }));
        Press(list.onSaveWantDelete, row);
        EXPECT_FALSE(list.slots[1].isNotDeleted.BestData()) << row;
        Press(list.onSaveWantDeleteCancel, row);
        EXPECT_FALSE(list.slots[1].isNotDeleted.BestData()) << row;
    }
    log.Take(LogLevel::Error);
}

// The pages share one list of fields, so row 1 is the music volume on the first page and the
// resolution on the second. Values go from row to option on Update.
TEST_F(Menu, EveryRowOfTheSettingsWritesItsOwnOptionUntilReverted) {
    const auto config = Assets::Load<SettingsDisplayConfig>("settings/Pages/Display");
    const FSMMachinePtr pages = config->CreatePagesMachine(context, SettingsHost::MainMenu);
    UI::SettingsObjectData& screen = context.settingsUi.Data();
    PlayerOptions::MusicVolume().Set(1.5f); // as though edited by hand
    pages->Enable();
    EXPECT_EQ(screen.settingsFields[1].handle.floatValue, 1.0f) << "a slider shows no more than its range";

    // Gives the rows 0, 0.25 and 0.5. The values differ, so two rows wired to each other's option
    // would show.
    for (int row = 0; row < 3; ++row)
        screen.settingsFields[row].handle.floatValue = 0.25f * static_cast<float>(row);
    pages->Update(0.0f);
    EXPECT_EQ(PlayerOptions::MasterVolume().Value(), 0.0f);
    EXPECT_EQ(PlayerOptions::MusicVolume().Value(), 0.25f);
    EXPECT_EQ(PlayerOptions::SFXVolume().Value(), 0.5f);

    PlayerOptions::ResolutionWidth().Set(7);
    // Writing the page number is enough to change pages; the next update fills the fields for the
    // new one.
    screen.currentSettingsPage = 1;
    pages->Update(0.0f);
    const UI::ModularValueHandle& resolution = screen.settingsFields[1].handle;
    // A width of 7 puts the row on its last option, so the index is still a valid one.
    EXPECT_EQ(resolution.intValue, std::ssize(resolution.options) - 1);

    screen.settingsFields[0].handle.intValue = 2;
    // An index past the end is not an error: 99 stores the width of the display's last mode.
    screen.settingsFields[1].handle.intValue = 99;
    screen.settingsFields[3].handle.intValue = 1;
    pages->Update(0.0f);
    EXPECT_EQ(PlayerOptions::QualityLevel().Value(), 2);
    EXPECT_EQ(PlayerOptions::ResolutionWidth().Value(), Display::Modes().back().width);
    EXPECT_EQ(PlayerOptions::ScreenMode().Value(), 1);

    SettingsConfigurer::Revert();
    // Music goes back to 0.7, which is neither the 0.25 from its row nor the 1.5 it held when the
    // pages were enabled.
    EXPECT_EQ(PlayerOptions::MusicVolume().Value(), 0.7f);
    EXPECT_EQ(PlayerOptions::ScreenMode().Value(), 3);
}

// A window of a size that the display does not list shows that size on the resolution row, rather than a mode
// it is not at, and keeps it: neither leaving the row alone nor keeping the settings changes it, and the player can
// pick it again after trying one of the display's.
TEST_F(Menu, TheResolutionRowShowsAWindowSizeThatTheDisplayDoesNotList) {
    const auto config = Assets::Load<SettingsDisplayConfig>("settings/Pages/Display");
    const FSMMachinePtr pages = config->CreatePagesMachine(context, SettingsHost::MainMenu);
    UI::SettingsObjectData& screen = context.settingsUi.Data();
    PlayerOptions::ResolutionWidth().Set(1234);
    PlayerOptions::ResolutionHeight().Set(567);
    screen.currentSettingsPage = 1;
    pages->Enable();
    pages->Update(0.0f);

    // A copy and not a reference, because the row is changed below and the index of the window's
    // own size is needed again at the end.
    const UI::ModularValueHandle shown = screen.settingsFields[1].handle;
    // The extra option is the window's own size, added to the modes of the display.
    ASSERT_EQ(std::ssize(shown.options), std::ssize(Display::Modes()) + 1);
    EXPECT_EQ(shown.options.at(shown.intValue).Value(), "1234x567");
    EXPECT_TRUE(SettingsConfigurer::Apply().IsValid());
    EXPECT_EQ(PlayerOptions::ResolutionWidth().Value(), 1234);
    EXPECT_EQ(PlayerOptions::ResolutionHeight().Value(), 567);

    // Index 0 is the display's first mode. Trying it must not take the added size off the list, or
    // the index kept above would no longer lead back to 1234.
    screen.settingsFields[1].handle.intValue = 0;
    pages->Update(0.0f);
    EXPECT_EQ(PlayerOptions::ResolutionWidth().Value(), Display::Modes().front().width);
    screen.settingsFields[1].handle.intValue = shown.intValue;
    pages->Update(0.0f);
    EXPECT_EQ(PlayerOptions::ResolutionWidth().Value(), 1234) << "the row still offers it";
}

// A stored rate that the display does not list shows on the refresh row as itself, rather than as the display's
// last rate, and stays on offer while the player tries the display's.
TEST_F(Menu, TheRefreshRowShowsAStoredRateThatTheDisplayDoesNotList) {
    const auto config = Assets::Load<SettingsDisplayConfig>("settings/Pages/Display");
    const FSMMachinePtr pages = config->CreatePagesMachine(context, SettingsHost::MainMenu);
    UI::SettingsObjectData& screen = context.settingsUi.Data();
    // One above the highest listed rate, so it is unlisted whatever the display offers: with rates
    // of 60 and 144 it would be 145.
    const int unlisted = 1 + std::ranges::max(Display::Modes(), {}, &DisplayMode::refreshRate).refreshRate;
    PlayerOptions::RefreshRate().Set(unlisted);
    screen.currentSettingsPage = 1;
    pages->Enable();
    pages->Update(0.0f);

    // Copied for the same reason as in the resolution test: its index is used again after the row
    // has moved.
    const UI::ModularValueHandle shown = screen.settingsFields[2].handle;
    EXPECT_EQ(shown.options.at(shown.intValue).Value(), std::to_string(unlisted));
    EXPECT_TRUE(SettingsConfigurer::Apply().IsValid());
    EXPECT_EQ(PlayerOptions::RefreshRate().Value(), unlisted);

    // Moves to the display's first rate and back again, which works only if the unlisted rate
    // keeps its place among the options.
    screen.settingsFields[2].handle.intValue = 0;
    pages->Update(0.0f);
    EXPECT_EQ(PlayerOptions::RefreshRate().Value(), Display::Modes().front().refreshRate);
    screen.settingsFields[2].handle.intValue = shown.intValue;
    pages->Update(0.0f);
    EXPECT_EQ(PlayerOptions::RefreshRate().Value(), unlisted) << "the row still offers it";
}

TEST_F(Menu, EventsAreRecordedOnlyWithConsentAndARefusalIsForGood) {
    // Raises a real event on each call and looks for it in the log. The result of RaiseEvent is
    // valid with or without consent, so the log alone tells whether the event was recorded.
    const auto isRecorded = [&] {
        EXPECT_TRUE(Telemetry::RaiseEvent({"Sold", {{"price", 12}}}).IsValid());
        return log.Take(LogLevel::Info, "[Analytics] Sold price=12") > 0;
    };
    // Before any answer the consent equals a default ConsentState, and that is not enough to
    // record.
    EXPECT_EQ(Telemetry::HasConsent().Data(), ConsentState());
    EXPECT_FALSE(isRecorded());

    AcquireConsentState question(context);
    question.Enter();
    page.onConfirmDataCollectionClick.Raise();
    EXPECT_TRUE(isRecorded());

    // The state is still listening when the second confirmation comes, so it is the refusal that
    // makes it count for nothing. The refusal is also kept in the preferences, as -1.
    page.onDeclineDataCollectionClick.Raise();
    page.onConfirmDataCollectionClick.Raise();
    EXPECT_FALSE(isRecorded());
    EXPECT_EQ(Preferences::GetInt("TELEMETRY_CONSENT"), -1);
}

TEST_F(Menu, TheStatesOfOtherTargetsFollowTheSlotAndStopListeningOnExit) {
    SwitchPlayModesState modes(context);
    modes.Enter();
    // The career appears after Enter, so the click has to go by what the slot holds at that
    // moment.
    WriteFile(SlotFile(0), "A career");
    page.onPlayClick.Raise();
    EXPECT_TRUE(context.wantTransitionMainToLoad.IsSet());

    modes.Exit();
    // After Exit the same page raises another button, and no transition may follow.
    page.onSettingsClick.Raise();
    EXPECT_FALSE(context.wantTransitionMainToSettings.IsSet());

    SwitchConfirmDeleteProgressState deletion(context);
    deletion.Enter();
    // This state uses the data collection button as its own confirmation: here it deletes slot 0
    // and goes on to play.
    page.onConfirmDataCollectionClick.Raise();
    EXPECT_FALSE(std::filesystem::exists(SlotFile(0)));
    EXPECT_TRUE(context.wantTransitionMainToPlay.IsSet());

    UnlockGuest();
    // The two ids differ so that the stored one shows which was chosen: confirming stores the
    // first, 2.
    MainMenuSelectCharacterState choice(context, AvatarSelectionId(2), AvatarSelectionId(1));
    choice.Enter();
    EXPECT_TRUE(page.halvoConfirmIsShowing);
    page.onConfirmHalvoStart.Raise();
    EXPECT_EQ(SaveFile::GetGlobalData().Data().avatarSelection, AvatarSelectionId(2));

    FSMTrigger closed;
    PopupOneTimeState popup(closed);
    // HasShown is asked of the type and not of an object, and entering the popup is enough to set
    // it, without its being closed.
    EXPECT_FALSE(PopupOneTimeState::HasShown());
    popup.Enter();
    EXPECT_TRUE(PopupOneTimeState::HasShown());
}

} // namespace
} // namespace Marovane::VenueFlow
