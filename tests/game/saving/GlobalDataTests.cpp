/*
 * Checks that the save provider's global record survives a round trip through its JSON file,
 * damaged text and a failing disk. Tests put text in the file, change the record that comes back,
 * store it, and compare the file's exact text or a second read. The file system is a fake that can
 * be told to fail, which lets a test tell what came from memory and what from the file. The fault
 * loop works without the fixture, because it needs a new provider for each fault.
 */
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/saving/files/DiskSaveFileProvider.h"
#include "game/saving/files/MemorySaveFileProvider.h"
#include "support/FaultLoop.h"

namespace Marovane::Saving {
namespace {

using namespace std::chrono;

const Path metaFile = "/Saves/meta.json";

class GlobalData : public testing::Test {
protected:
    // Reads through the same provider that the tests store with, so a later store builds on this
    // text. The write answers with an error that is false on success, hence EXPECT_FALSE.
    SaveFileGlobalData Parsed(std::string_view text) {
        EXPECT_FALSE(files.WriteAll(metaFile, AsBytes(text)));
        return provider.GetGlobalData(true).Data();
    }

    FaultyFileSystem files;
    ScopedFileSystem scope{files};
    // Declared after the fake file system and its scope, so it is built once they are in place and
    // destroyed before them.
    DiskSaveFileProvider provider{"/Saves", 3};
};

TEST_F(GlobalData, TheFileHasItsExactFormAndReadsBack) {
    // The 7 sets both flags but is written back as 3, and "other" disappears, so a store does not
    // carry over what the record has no place for.
    SaveFileGlobalData data = Parsed(R"({"meta":7,"lastOpenedSlot":2,"other":[1]})");
    EXPECT_TRUE(data.isHalvoUnlocked && data.didMigration);

    // This leaves lastOpenedSlot in the file at 2.
    data.mostRecentlyPlayed = {1};
    // The file holds the id as a signed 32-bit number: 4294967294 - 4294967296 = -2.
    data.avatarSelection = AvatarSelectionId(0xFFFFFFFE);
    // The file counts steps of 100 nanoseconds from 1601. 1970 begins 11644473600 seconds later,
    // which gives 116444736000000000.
    data.lastPleaseRatePopup = sys_days(1970y / 1 / 1);
    data.avatarSelectionMetadata->SetInt(-3, 12);
    data.avatarSelectionMetadata->SetBool(5, true);
    data.avatarSelectionMetadata->SetFloat(6, 0.1f);
    ASSERT_TRUE(provider.StoreGlobalData(data).IsValid());
    EXPECT_EQ(*files.ReadText(metaFile), R"({"meta":3,"lastOpenedSlot":2,"selectedAvatar":-2,)"
                                         R"("lastPleaseRatePopup":116444736000000000,)"
                                         R"("selectedAvatarMetadata":{"-3":"12","5":"True","6":"0.1"}})");

    const SaveFileGlobalData read = provider.GetGlobalData(true).Data();
    EXPECT_EQ(read.avatarSelection, data.avatarSelection);
    EXPECT_EQ(read.lastPleaseRatePopup, data.lastPleaseRatePopup);

    IBlackboard& blackboard = *read.avatarSelectionMetadata;
    EXPECT_EQ(blackboard.GetString(-3), "12");
    EXPECT_EQ(blackboard.GetFloat(6), 0.1f);
    EXPECT_TRUE(blackboard.GetBool(5));
    // The blackboard keeps "True" under this key, which is no number and so reads as 0.
    EXPECT_EQ(blackboard.GetInt(5), 0);
    EXPECT_EQ(blackboard.GetString(7), std::nullopt);
    EXPECT_THROW(blackboard.GetObject(5), std::logic_error);
}

TEST_F(GlobalData, NonsenseReadsAsDefaultsButABadTimeCostsOnlyTheTime) {
    // 4294967297 is 2^32 + 1, so a reader that cut it to 32 bits would see 1 and wrongly set the
    // flag.
    for (const char* text : {"", "null", "[1]", R"({"meta":1)", R"({"meta":4294967297})",
                             R"({"meta":1,"selectedAvatarMetadata":{"x":""}})"})
        EXPECT_FALSE(Parsed(text).isHalvoUnlocked) << text;

    // These are a negative time, the first step after the year 9999, and a number too large for 64
    // bits.
    for (const char* time : {"-1", "2650467744000000000", "99999999999999999999"}) {
        const SaveFileGlobalData data = Parsed(fmt::format(R"({{"meta":1,"lastPleaseRatePopup":{}}})", time));
        EXPECT_TRUE(data.isHalvoUnlocked) << time;
        EXPECT_EQ(data.lastPleaseRatePopup, FileTimeEpoch) << time;
    }
}

TEST_F(GlobalData, WhatIsInMemoryOutlastsAFailingDisk) {
    const LogCapture expectedErrors;
    SaveFileGlobalData data = Parsed(R"({"meta":1})");
    data.avatarSelection = AvatarSelectionId(4);

    // From here on the file cannot answer, so the value read below must come from the provider's
    // memory.
    files.FailOperation(1, Fault::FromThenOn);
    EXPECT_EQ(provider.StoreGlobalData(data).ResultCode(), ServiceResultCode::IOFailure);
    EXPECT_EQ(provider.GetGlobalData(true).Data().avatarSelection, data.avatarSelection);
}

TEST(GlobalDataFaults, NoFaultLosesTheGuest) {
    const LogCapture expectedErrors;
    const int faults = ForEachFault([](FaultCase& fault) {
        DiskSaveFileProvider provider("/Saves", 3);
        ASSERT_FALSE(Files().WriteAtomically(metaFile, AsBytes(R"({"meta":1})")));

        fault.Arm();
        const OperationResult<SaveFileGlobalData> before = provider.GetGlobalData(false);
        SaveFileGlobalData changed = before.Data();
        changed.avatarSelection = AvatarSelectionId(4);
        // A failed read skips the store, so this is true only when both steps worked.
        const bool wasStored = before.IsValid() && provider.StoreGlobalData(changed).IsValid();
        fault.Restart();
        EXPECT_EQ(wasStored, !fault.hasFaulted);

        // A new provider has nothing in memory, so this shows what really reached the file.
        const SaveFileGlobalData after = DiskSaveFileProvider("/Saves", 3).GetGlobalData(false).Data();
        EXPECT_TRUE(after.isHalvoUnlocked);
        // After a failed store either selection may be in the file, but a reported success must
        // have left the new one.
        EXPECT_TRUE(!wasStored || after.avatarSelection == changed.avatarSelection);
    });
    RecordProperty("faults", faults);
}

TEST_F(GlobalData, OnlyAStoreChangesTheStoredBlackboard) {
    MemorySaveFileProvider memory(3);
    for (ISaveFileProvider* stored : std::initializer_list<ISaveFileProvider*>{&provider, &memory}) {
        SaveFileGlobalData record = stored->GetGlobalData(false).Data();
        // The record holds its blackboard through a pointer, so a provider that handed out its own
        // would let this change in without a store.
        record.avatarSelectionMetadata->SetInt(1, 10);
        EXPECT_EQ(stored->GetGlobalData(false).Data().avatarSelectionMetadata->GetString(1), std::nullopt);

        ASSERT_TRUE(stored->StoreGlobalData(record).IsValid());
        record.avatarSelectionMetadata->SetInt(1, 20);
        EXPECT_EQ(stored->GetGlobalData(false).Data().avatarSelectionMetadata->GetInt(1), 10);
    }
}

TEST_F(GlobalData, AFileCutShortCountsAsDefaultsButIsKeptAside) {
    LogCapture expectedWarnings;
    const std::string cut = R"({"meta":1,"lastOpen)";
    EXPECT_FALSE(Parsed(cut).isHalvoUnlocked);
    EXPECT_EQ(expectedWarnings.Take(LogLevel::Warning, "kept as meta.json.damaged"), 1);

    // A store after the damage writes a new file and must leave the copy kept aside as it is.
    ASSERT_TRUE(provider.StoreGlobalData({}).IsValid());
    EXPECT_EQ(*files.ReadText("/Saves/meta.json.damaged"), cut);
    EXPECT_EQ(MetaDataObject::Parse(AsBytes(*files.ReadText(metaFile))), MetaDataObject());
}

TEST_F(GlobalData, AFileThatCannotBeReadIsNotStoredOver) {
    const LogCapture expectedErrors;
    ASSERT_FALSE(files.WriteAll(metaFile, AsBytes(R"({"meta":1})")));

    // The fault hits the store's first operation alone. Had the store gone on regardless, defaults
    // would have replaced the player's flag.
    files.FailOperation(1, Fault::Once);
    EXPECT_EQ(provider.StoreGlobalData({}).ResultCode(), ServiceResultCode::Failure);
    EXPECT_EQ(*files.ReadText(metaFile), R"({"meta":1})");
}

} // namespace
} // namespace Marovane::Saving
