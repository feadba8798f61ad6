/*
 * Checks that careers in save slots survive faults, refusals, damage and overlapping calls. Saving
 * moves the slot's old file into a chain of backups that all slots share, and loads and previews
 * read the slot again. The fault tests follow one pattern: start anew, bring the slot to a known
 * state, arm a fault, make one call, restart, and then compare what is on disk with what the call
 * reported. A success must have lasted, while after a failure the old or the new career may be
 * there, but whole. Tests take the complaints they expect out of the log.
 */
#include "SavingFixture.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Jobs.h"
#include "engine/base/Text.h"
#include "engine/os/Application.h"
#include "framework/core/io/PathUtil.h"
#include "support/FaultLoop.h"

#include <gmock/gmock.h>

namespace Marovane::Saving {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Path folder = "/home/Saves";
const Path firstSlot = folder / "save_0.dat";
// A numbered career has as many easels as its number, which is how Backups can tell which career a
// file holds.
const Career older = Career::Numbered(1);
const Career newer = Career::Numbered(2);

class SaveFiles : public SavingFixture {
protected:
    SaveFiles() { StartSaveFiles(); }

    /// The number of the career in each backup, newest first; 0 where there is no file, -1 for a broken one.
    std::vector<int> Backups() {
        std::vector<int> numbers;
        for (int level = 0; level < 3; ++level) {
            const auto bytes = Files().ReadAll(folder / fmt::format("previous_{}.dat", level));
            // A file that cannot be read counts as an empty career and so gives 0, while bytes
            // that hold no career give no value and end as -1.
            const std::optional<Career> career = bytes ? CareerIn(*bytes) : Career();
            numbers.push_back(career ? static_cast<int>(career->easels.size()) : -1);
        }
        return numbers;
    }

    static std::vector<Path> TemporaryFiles() { return *Files().ListFiles(folder, "*.tmp"); }

    // Take removes lines from the log, so one round's complaints are not counted in the next.
    void ForgetExpectedComplaints() {
        log.Take(LogLevel::Error);
        log.Take(LogLevel::Warning);
        log.Take(LogLevel::Info);
    }

    /// A damaged slot is refused or, where the damage means nothing, gives the career that was saved.
    /// Either way it is left as it was. Answers whether it was refused.
    bool ExpectRefusedOrUnharmed(const Bytes& damaged) {
        EXPECT_FALSE(files.WriteAll(firstSlot, damaged));

        // A wrong career would be worse than none, so anything that loads must equal the one
        // saved.
        const std::optional<Career> loaded = Load();
        EXPECT_TRUE(!loaded || loaded == older);
        // The preview has to agree with the load, or the player would be offered a slot that does
        // not open.
        EXPECT_EQ(Preview().BestData().slotState, loaded ? SlotState::Valid : SlotState::Corrupt);
        // Reading must not repair, empty or replace the damaged file.
        EXPECT_EQ(*files.ReadAll(firstSlot), damaged);

        ForgetExpectedComplaints();
        return !loaded;
    }
};

TEST_F(SaveFiles, WhateverFailsDuringASaveOneWholeCareerSurvives) {
    const int faults = ForEachFault([&](FaultCase& fault) {
        StartSaveFiles();
        // This leaves 1 in the slot and 3, 4, 5 in the backups. The save under test turns them
        // into 1, 3, 4, so 3 and 4 must be there whatever fails.
        for (const std::uint8_t number : {5, 4, 3, 1})
            ASSERT_EQ(Save(Career::Numbered(number)), Success);

        fault.Arm();
        const ServiceResultCode code = Save(newer);
        fault.Restart();
        EXPECT_EQ(code == Success, !fault.hasFaulted);

        // Starts again as after a crash, so the checks see the disk and nothing remembered. The
        // temporary files must also be gone by then.
        StartSaveFiles();
        const std::optional<Career> loaded = Load();
        EXPECT_TRUE(loaded == newer || (loaded == older && code != Success));
        EXPECT_THAT(Backups(), testing::AllOf(testing::IsSupersetOf({3, 4}), testing::Each(testing::Ge(0))));
        EXPECT_THAT(TemporaryFiles(), IsEmpty());
        ForgetExpectedComplaints();
    });
    RecordProperty("faults", faults);
}

TEST_F(SaveFiles, TheVeryFirstSaveIsAsDurableAsItsNewFolder) {
    const int faults = ForEachFault([&](FaultCase& fault) {
        StartSaveFiles();

        fault.Arm();
        const ServiceResultCode code = Save(newer);
        fault.Restart();

        StartSaveFiles();
        // FileNotFound means that there is truly no career, which a failed first save may leave.
        // An unreadable file does not count as empty here.
        const bool isEmpty = Await(SaveFile::Load({0})).ResultCode() == FileNotFound;
        EXPECT_TRUE(Load() == newer || (isEmpty && code != Success));
        ForgetExpectedComplaints();
    });
    RecordProperty("faults", faults);
}

TEST_F(SaveFiles, AFailedSaveClearsUpAfterItself) {
    ASSERT_EQ(Save(older), Success);
    // Each round fails one step later than the last, until a save succeeds. The condition also
    // ends the loop if a save fails without a fault, which would otherwise go on for good.
    for (int operation = 1; operation == 1 || files.HasFaulted(); ++operation) {
        SCOPED_TRACE(operation);
        files.FailOperation(operation, Fault::Once);
        if (Save(newer) == Success)
            break;

        // Looked at without a new start, so the failed save itself must have removed its file.
        EXPECT_THAT(TemporaryFiles(), IsEmpty());
    }
    ForgetExpectedComplaints();
}

TEST_F(SaveFiles, AReadOnlyFolderKeepsTheCareerAndLeavesNothingBehind) {
    ASSERT_EQ(Save(older), Success);
    files.MakeReadOnly();
    EXPECT_EQ(Save(newer), AccessDenied);
    EXPECT_EQ(log.Take(LogLevel::Error, "Read-only file system"), 1);
    // Clearing up after the refusal must not add complaints of its own.
    EXPECT_THAT(log.Take(LogLevel::Warning), IsEmpty());

    files.Restart();
    EXPECT_EQ(Load(), older);
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    ForgetExpectedComplaints();
}

// Whichever step of the writing the file system refuses, the failure says why, for the player to be told, and
// the slot keeps one whole career.
TEST_F(SaveFiles, ARefusedSaveSaysWhy) {
    const struct {
        std::errc error;
        ServiceResultCode code;
    } cases[] = {
        {std::errc::no_space_on_device, DiskFull},    {std::errc::read_only_file_system, AccessDenied},
        {std::errc::permission_denied, AccessDenied}, {std::errc::is_a_directory, Blocked},
        {std::errc::not_a_directory, Blocked},        {std::errc::io_error, IOFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::make_error_code(c.error).message());
        StartSaveFiles();
        ASSERT_EQ(Save(older), Success);

        int failures = 0;
        for (int operation = 1;; ++operation) {
            files.FailOperation(operation, Fault::Once, c.error);
            // Takes turns between the two careers, so that successive saves differ in what they
            // write.
            const ServiceResultCode code = Save(operation % 2 ? newer : older);
            // Asked before the restart, so that the answer is about this save.
            const bool hasFaulted = files.HasFaulted();
            files.Restart();
            // No fault means that the number has passed the last step of a save, so all steps have
            // been tried.
            if (!hasFaulted)
                break;

            // The first is the look at the folder, which refuses the save as one closed to the game.
            if (code != Success) {
                ++failures;
                EXPECT_EQ(code, operation == 1 ? AccessDenied : c.code) << "operation " << operation;
            }
            const std::optional<Career> loaded = Load();
            EXPECT_TRUE(loaded == older || loaded == newer) << "operation " << operation;
        }
        // Guards against a loop that ends without having refused enough saves to prove anything.
        EXPECT_GT(failures, 2);
        ForgetExpectedComplaints();
    }
}

TEST_F(SaveFiles, AFolderRemovedWhilePlayingIsMadeAgainByTheNextSave) {
    ASSERT_EQ(Save(older), Success);
    ASSERT_FALSE(files.RemoveAll(folder));

    EXPECT_EQ(Save(newer), Success);
    EXPECT_EQ(Load(), newer);
    EXPECT_EQ(Preview().BestData().slotState, SlotState::Valid);

    // Where it cannot be made again, the save is refused and the log says why.
    ASSERT_FALSE(files.RemoveAll(folder.parent_path()));
    // A plain file now bears the name of the parent folder, so the save folder cannot be made
    // beneath it.
    ASSERT_FALSE(files.WriteAll(folder.parent_path(), AsBytes("a note where the player's folder was")));
    EXPECT_NE(Save(older), Success);
    EXPECT_EQ(log.Take(LogLevel::Error, "Cannot create /home/Saves"), 1);
    ForgetExpectedComplaints();
}

TEST_F(SaveFiles, ACareerThatCannotBeReadNeverLooksLikeAnEmptySlot) {
    const int faults = ForEachFault([&](FaultCase& fault) {
        StartSaveFiles();
        ASSERT_EQ(Save(older), Success);

        fault.Arm();
        const OperationResult<SaveBytesPtr> loaded = Await(SaveFile::Load({0}));
        const DataFetchRequest<SlotData> preview = Preview();
        fault.Restart();

        // FileNotFound would show the slot as free, and the player might start a new game over the
        // career.
        EXPECT_NE(loaded.ResultCode(), FileNotFound);
        EXPECT_TRUE(!loaded.IsValid() || CareerIn(*loaded.Data()) == older);

        // Whatever fails, the preview ends: with the career, or with the plain news that its file or its folder
        // cannot be read.
        EXPECT_EQ(preview.RelevantCode(), Success);
        const SlotState state = preview.BestData().slotState;
        const bool isFinalFailure = state == SlotState::Unreadable || state == SlotState::Unreachable;
        EXPECT_TRUE(state == SlotState::Valid || (isFinalFailure && fault.hasFaulted)) << EnumName(state);
        ForgetExpectedComplaints();
    });
    RecordProperty("faults", faults);
}

TEST_F(SaveFiles, AFileThatCannotBeReadIsToldApartFromTheCareerThatWasThere) {
    ASSERT_EQ(Save(older), Success);
    // Puts a valid preview in the cache, which the failure below has to drive out.
    ASSERT_EQ(Preview().BestData().slotState, SlotState::Valid);

    ASSERT_FALSE(files.Remove(firstSlot));
    // A folder under the file's name exists but cannot be read as a file, so the answer must be
    // IOFailure and not FileNotFound.
    ASSERT_FALSE(files.CreateFolder(firstSlot));
    ASSERT_FALSE(files.WriteAll(firstSlot / "note", AsBytes("A folder where the career was")));
    EXPECT_EQ(Await(SaveFile::Load({0})).ResultCode(), IOFailure);

    const DataFetchRequest<SlotData> preview = Preview();
    EXPECT_EQ(preview.RelevantCode(), Success);
    EXPECT_EQ(preview.BestData().slotState, SlotState::Unreadable);
    EXPECT_EQ(Preview().CachedData().Data().slotState, SlotState::Pending) << "the old career is forgotten";
    // One for the load and one for each of the two previews.
    EXPECT_EQ(log.Take(LogLevel::Error, "Is a directory"), 3);
    ForgetExpectedComplaints();
}

TEST_F(SaveFiles, ASaveCutAtAnyLengthIsRefused) {
    ASSERT_EQ(Save(older), Success);
    Bytes save = *files.ReadAll(firstSlot);
    RecordProperty("cuts", static_cast<int>(save.size()));

    // Drops the last byte before the first check, as the whole save would load, and goes down to a
    // single byte.
    for (save.pop_back(); !save.empty(); save.pop_back())
        EXPECT_TRUE(ExpectRefusedOrUnharmed(save)) << "length " << save.size();

    // The length of 0 is the one cut that is not damage: an empty file is an empty slot.
    ASSERT_FALSE(files.WriteAll(firstSlot, save));
    EXPECT_EQ(Preview().BestData().slotState, SlotState::Empty);
}

TEST_F(SaveFiles, AnyFlippedBitIsRefusedOrMeansNothing) {
    ASSERT_EQ(Save(older), Success);
    const Bytes save = *files.ReadAll(firstSlot);
    // A flip may go unnoticed in these first bytes alone. From byte 34 on, each one must be
    // refused.
    constexpr std::size_t headerSize = 34;

    int refusals = 0;
    for (std::size_t bit = 0; bit < 8 * save.size(); ++bit) {
        SCOPED_TRACE(testing::Message() << "byte " << bit / 8 << ", bit " << bit % 8);
        Bytes damaged = save;
        // Bit 19, for example, is bit 3 of byte 2. The remainder is worked out before the shift.
        damaged[bit / 8] ^= 1 << bit % 8;

        const bool wasRefused = ExpectRefusedOrUnharmed(damaged);
        EXPECT_TRUE(wasRefused || bit / 8 < headerSize);
        refusals += wasRefused;
    }
    RecordProperty("flips", static_cast<int>(8 * save.size()));
    RecordProperty("refused", refusals);
}

TEST_F(SaveFiles, ADeleteThatSucceedsIsForGoodAndOneThatFailsSaysSo) {
    const int faults = ForEachFault([&](FaultCase& fault) {
        StartSaveFiles();
        ASSERT_EQ(Save(older), Success);
        // The second save puts the first career in the backups, so there is something for the
        // delete to leave alone.
        ASSERT_EQ(Save(newer), Success);
        const std::vector<int> backups = Backups();

        fault.Arm();
        const ServiceResultCode code = SaveFile::DeleteSave({0}).ResultCode();
        fault.Restart();
        EXPECT_EQ(code == Success, !fault.hasFaulted) << EnumName(code);

        // A failure may have removed the file all the same, which a power cut may bring back; a success may not.
        StartSaveFiles();
        const bool isEmpty = Await(SaveFile::Load({0})).ResultCode() == FileNotFound;
        EXPECT_TRUE(isEmpty || (Load() == newer && code != Success));
        EXPECT_EQ(Backups(), backups) << "a delete leaves the backups alone";
        ForgetExpectedComplaints();
    });
    RecordProperty("faults", faults);
}

TEST_F(SaveFiles, AllSlotsShareOneChainOfBackups) {
    for (const std::uint8_t number : {1, 2, 3, 4})
        ASSERT_EQ(Save(Career::Numbered(number)), Success);
    // Each save pushes the career it replaces to the front, so 4 is in the slot and not in a
    // backup.
    EXPECT_THAT(Backups(), ElementsAre(3, 2, 1));

    ASSERT_EQ(Save(Career::Numbered(5), 1), Success);
    EXPECT_THAT(Backups(), ElementsAre(3, 2, 1)) << "a slot's first save replaces nothing";
    ASSERT_EQ(Save(Career::Numbered(6), 1), Success);
    // The 5 from slot 1 goes in front of the careers from slot 0, and the 1 drops off the end.
    EXPECT_THAT(Backups(), ElementsAre(5, 3, 2));

    ASSERT_TRUE(SaveFile::DeleteSave({1}).IsValid());
    EXPECT_EQ(Preview(1).BestData().slotState, SlotState::Empty);
    EXPECT_THAT(Backups(), ElementsAre(5, 3, 2));

    ASSERT_TRUE(Await(SaveFile::Save({0}, std::make_shared<SaveBytes>())).IsValid());
    EXPECT_EQ(files.Status(firstSlot)->size, 0u) << "a new game empties the slot";
    // Emptying the slot replaces career 4, so it goes to the backups like any other.
    EXPECT_THAT(Backups(), ElementsAre(4, 5, 3));
}

TEST_F(SaveFiles, SavesAndLoadsTakeTheirTurnInCallOrder) {
    const auto first = SaveFile::Save({0}, BytesOf(older));
    // Has no bytes to write, and must not hold up the calls behind it.
    const auto refused = SaveFile::Save({0}, nullptr);

    // This one has no checksum to wait for, so left to itself it would overtake the first.
    const auto second = SaveFile::Save({0}, std::make_shared<SaveBytes>());
    const auto load = SaveFile::Load({0});
    EXPECT_TRUE(SaveFile::IsSaving());

    // The load was called last, so once it ends both saves must have a result too.
    const OperationResult<SaveBytesPtr> loaded = Await(load);
    ASSERT_TRUE(loaded.IsValid() && first->Result().IsValid() && second->Result().IsValid());
    EXPECT_THAT(*loaded.Data(), IsEmpty());
    // Career 1 is in the backups, so the first save was written before the second replaced it.
    EXPECT_THAT(Backups(), ElementsAre(1, 0, 0));
    EXPECT_FALSE(SaveFile::IsSaving());
}

TEST_F(SaveFiles, QuittingWaitsForASaveThatIsUnderWay) {
    const auto save = SaveFile::Save({0}, BytesOf(newer));
    Application::FinishQuitting();
    // The result is read without waiting, so it must be there when FinishQuitting returns.
    EXPECT_TRUE(save->Result().IsValid());
}

TEST_F(SaveFiles, SlotsWithoutAFileAndSlotsThatDoNotExist) {
    // The slots are 0, 1 and 2, so 3 and -1 do not exist.
    EXPECT_EQ(SaveFile::ListSlots().Data().size(), 3u);
    EXPECT_EQ(Await(SaveFile::Load({0})).ResultCode(), FileNotFound);
    EXPECT_EQ(SaveFile::DeleteSave({0}).ResultCode(), Success);

    // To a load, a slot that does not exist looks like an empty one, whereas saving, deleting and
    // previewing report a failure.
    EXPECT_EQ(Await(SaveFile::Load({3})).ResultCode(), FileNotFound);
    EXPECT_EQ(Save(older, 3), Failure);
    EXPECT_EQ(SaveFile::DeleteSave({-1}).ResultCode(), Failure);
    EXPECT_EQ(Preview(3).RelevantCode(), Failure);
    ForgetExpectedComplaints();
}

TEST_F(SaveFiles, APreviewIsRememberedUntilItsSlotChanges) {
    ASSERT_EQ(Save(older), Success);
    // The cached data is what was known when the preview was asked for, so the first request has
    // Pending and the second finds the first one's result.
    EXPECT_EQ(Preview().CachedData().Data().slotState, SlotState::Pending);
    EXPECT_EQ(Preview().CachedData().Data().slotState, SlotState::Valid);

    const DataFetchRequest<SlotData> overtaken = SaveFile::LoadSlotData({0});
    // Finishes the reading in the background before the slot is deleted. The request ends after
    // that, and its outdated result must not get into the cache.
    Jobs::CompleteAll();
    SaveFile::DeleteSave({0});
    ASSERT_TRUE(StepUntil([&] { return overtaken.IsFinished(); }));
    EXPECT_EQ(Preview().CachedData().Data().slotState, SlotState::Pending);
}

TEST_F(SaveFiles, TheJsonFormSavesPreviewsAndLoads) {
    // The form is set both here, for the slot parser, and for the marshaller, as previews could
    // not read saves of another form. The save files are then started again with it.
    parserConfig->mode = SerializationMode::JsonVerbose;
    StartMarshaller(SerializationMode::JsonVerbose);
    StartSaveFiles();

    ASSERT_EQ(Save(newer), Success);
    EXPECT_EQ(Preview().BestData().slotState, SlotState::Valid);
    EXPECT_EQ(Load(), newer);
}

TEST_F(SaveFiles, TheOtherProvidersLeaveTheDiskAlone) {
    Build(InMemorySaveFileModule());
    ASSERT_EQ(Save(older, 2), Success);
    EXPECT_EQ(Load(2), older);
    EXPECT_TRUE(SaveFile::DeleteSave({2}).IsValid());
    EXPECT_FALSE(SaveFile::GetFileMetaData({2}).Data().hasContents);

    // This provider reports success but keeps nothing, so a load gives a new career.
    Build(FauxSaveFileModule());
    ASSERT_EQ(Save(older), Success);
    EXPECT_EQ(Load(), Career());
    EXPECT_THAT(*files.Entries(folder), IsEmpty());
}

TEST_F(SaveFiles, TheDesktopKeepsThreeSlotsInTheProductsFolder) {
    SteamDiskSavingModule module;
    module.slotParserRef = parserConfig;
    Build(module);
    // The save folder must be ready before the first save.
    Await(SaveFile::Initialize());

    ASSERT_EQ(Save(older, 2), Success);
    EXPECT_TRUE(files.Exists(PathUtil::GetAbsolutePath("%persistentData%/Marovane/save_2.dat")));
    // The slots go up to 2, so this one is refused with a single error in the log.
    EXPECT_NE(Save(older, 3), Success);
    EXPECT_EQ(log.Take(LogLevel::Error, "Error writing"), 1);
}

} // namespace
} // namespace Marovane::Saving
