/*
 * Pins down the bytes that the binary and JSON save forms write, and what they read back or
 * refuse. Expected and broken saves are spelt out by hand: Spelt turns text into bytes, BinarySave
 * and JsonSave add the header of their form, and the other JSON helpers wrap a block or an entry
 * in a document. Real saves come from scripted objects, which SaveOf passes through a form as one
 * object of type 5 and id 9.
 */
#include "TestObjects.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/saving/forms/BinaryDataSerializer.h"
#include "game/saving/forms/JsonDataSerializer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace Marovane::Saving {
namespace {

const BinaryDataSerializer binary;
const JsonDataSerializer json(true);

/// Pairs of hexadecimal digits; anything between quotes stands for itself.
SaveBytes Spelt(std::string_view text) {
    // Words are cut at spaces before quotes are looked at, so quoted text cannot hold a space.
    SaveBytes bytes;
    for (const std::string_view word : Split(text, ' ')) {
        if (word.starts_with('\'')) {
            bytes.insert(bytes.end(), word.begin() + 1, word.end() - 1);
            continue;
        }
        for (std::size_t at = 0; at < word.size(); at += 2)
            bytes.push_back(
                static_cast<std::uint8_t>(std::stoi(std::string(word.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

// The header is 34 bytes: version 3 in two bytes, low byte first, then 32 zero bytes where the
// checksum is not yet filled in.
SaveBytes BinarySave(std::string_view body) {
    return Spelt(fmt::format("0300 {:0>64} {}", "", body));
}

// The leading number is where the raw data begins, counted from the start of the save, so it
// includes its own 8 bytes. Here that is right behind the document.
SaveBytes JsonSave(std::string_view document) {
    SaveBytes save;
    ByteWriter writer(save);
    writer.Write<std::uint64_t>(8 + document.size());
    writer.WriteBytes(AsBytes(document));
    return save;
}

SaveBytes JsonSaveOfBlock(std::string_view block) {
    return JsonSave(fmt::format(
        R"({{"version":3,"objects":[{{"info":{{"type":5,"id":9}},"dataBlocks":[{}]}}]}})", block));
}

// The value goes in as it stands, so text has to bring its own quotes.
SaveBytes JsonSaveOfEntry(int tag, std::string_view value) {
    return JsonSaveOfBlock(
        fmt::format(R"({{"key":"A","children":[],"data":[{{"type":{},"value":{}}}]}})", tag, value));
}

OperationResult<SaveBytes> SaveOf(const IDataSerializer& form, Scripted object) {
    SaveBytes save;
    if (!form.Save(save, std::vector<MarshalObject>{{{5, 9}, &object}}).IsValid())
        return OperationResult<SaveBytes>::Fail();
    return save;
}

Scripted Nested(int depth) {
    return Scripted([depth](IDataObjectMarshaller& marshal) {
        for (int level = 0; level < depth; ++level)
            marshal.EnterBlock("A");
    });
}

Scripted WithEntries(std::vector<DataEntry> entries) {
    return Scripted([entries](IDataObjectMarshaller& marshal) {
        marshal.EnterBlock("A");
        // The writer takes entries without field labels, so they end up side by side in block A.
        // The cast relies on the marshaller being a writer: this script can be saved but not
        // loaded.
        for (const DataEntry& entry : entries)
            static_cast<DataObjectWriter&>(marshal).Write(entry);
        marshal.ExitBlock();
    });
}

// In the order of the tags, from 1 for bool to 10 for text; the expected saves below depend on it.
const std::vector<DataEntry> oneOfEach = {
    {true},
    {std::uint8_t{200}},
    {std::int32_t{-2}},
    {std::int64_t{INT64_MIN}},
    {std::uint32_t{3}},
    {std::uint64_t{UINT64_MAX}},
    {0.5f},
    {-2.0},
    {u'é'},
    {std::string("hi")},
};

// The 38 bytes are 34 of header and 4 of object count. The checksum covers only what follows the
// header: four zero bytes give 2144DF1C, and the digits 1 to 9 give CBF43926, the usual check
// value of CRC-32. It takes the first 4 of its 32 bytes, high byte first, unlike the numbers
// around it.
TEST(BinaryForm, AnEmptySaveIs38BytesWithItsChecksumFirstByteFirst) {
    const auto save = std::make_shared<SaveBytes>();
    ASSERT_TRUE(binary.Save(*save, {}).IsValid());
    EXPECT_EQ(*save, BinarySave("00000000"));

    ASSERT_TRUE(binary.WriteChecksum(save)->Wait()->IsSuccess());
    EXPECT_EQ(*save, Spelt(fmt::format("0300 2144DF1C {:0>64}", "")));

    const auto digits = std::make_shared<SaveBytes>(BinarySave("'123456789'"));
    EXPECT_EQ(binary.GenerateChecksum(digits)->Wait()->Data(), (Checksum{0xCB, 0xF4, 0x39, 0x26}));
}

// Each record holds the count and labels of a block's children, then its entries. Records go depth
// first from the last sibling: B, B1, A, A2, A1. A reader that took them in another order would
// put values under the wrong labels.
TEST(BinaryForm, SiblingsAreWrittenFromLastToFirst) {
    const auto marshalTree = [](IDataObjectMarshaller& marshal) {
        std::uint8_t values[] = {0xA1, 0xA2, 0xB1};
        marshal.EnterBlock("A");
        MarshalField(marshal, "A1", values[0]);
        MarshalField(marshal, "A2", values[1]);
        marshal.ExitBlock();
        marshal.EnterBlock("B");
        MarshalField(marshal, "B1", values[2]);
        marshal.ExitBlock();
    };
    const SaveBytes save = SaveOf(binary, Scripted(marshalTree, {0xEE, 0xFF})).Data();

    EXPECT_EQ(save, BinarySave("01000000 0500 09000000 02000000 01 'A' 01 'B' "
                               "01000000 02 'B1' 00000000 "         // B
                               "00000000 01000000 02B1 "            // B1
                               "02000000 02 'A1' 02 'A2' 00000000 " // A
                               "00000000 01000000 02A2 "            // A2
                               "00000000 01000000 02A1 "            // A1
                               "02000000 EEFF"));

    const MarshallerCollection loaded = binary.Load(save).Data();
    const DataBlock* a = loaded.objects.at(0).dataBlocks.FindChild("A");
    ASSERT_TRUE(a && a->FindChild("A2"));
    EXPECT_EQ(a->FindChild("A2")->data.at(0).As<std::uint8_t>(), 0xA2);
    EXPECT_EQ(loaded.rawData.size(), 6u);
}

TEST(SaveForms, EveryTagHasItsStoredForm) {
    EXPECT_EQ(SaveOf(binary, WithEntries(oneOfEach)).Data(),
              BinarySave("01000000 0500 09000000 01000000 01 'A' 00000000 0A000000 "
                         "0101 02C8 03FEFFFFFF 040000000000000080 0503000000 06FFFFFFFFFFFFFFFF "
                         "070000003F 0800000000000000C0 09C3A9 0A02 'hi' 00000000"));

    SaveBytes expected = JsonSaveOfBlock(
        R"({"key":"A","children":[],"data":[{"type":1,"value":true},{"type":2,"value":200},)"
        R"({"type":3,"value":-2},{"type":4,"value":-9223372036854775808},{"type":5,"value":3},)"
        R"({"type":6,"value":18446744073709551615},{"type":7,"value":0.5},{"type":8,"value":-2.0},)"
        R"({"type":9,"value":"é"},{"type":10,"value":"hi"}]})");
    // The saved object has no raw data of its own, which still takes a count of zero behind the
    // document.
    ByteWriter(expected).WriteCount(0);
    EXPECT_EQ(AsText(SaveOf(json, WithEntries(oneOfEach)).Data()), AsText(expected));
}

TEST(SaveForms, AwkwardValuesReadBackUnchanged) {
    std::vector<DataEntry> entries = oneOfEach;
    // The text needs its length of 7 because it holds a zero byte, at which a plain literal would
    // end. NAN stays last: it is unequal even to itself, so the comparison below leaves out the
    // last entry and tests it separately.
    entries.insert(entries.end(), {{0.1f},
                                   {std::numeric_limits<float>::denorm_min()},
                                   {std::numeric_limits<float>::max()},
                                   {-INFINITY},
                                   {0.1},
                                   {u'\0'},
                                   {std::string("a\0\"\n€", 7)},
                                   {NAN}});

    for (const auto mode :
         {SerializationMode::Json, SerializationMode::JsonVerbose, SerializationMode::Binary}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto form = CreateSerializer(mode);
        const SaveBytes save = SaveOf(*form, WithEntries(entries)).Data();

        const auto read = form->Load(save).Data().objects.at(0).dataBlocks.GetChild("A").data;
        ASSERT_EQ(read.size(), entries.size());
        EXPECT_TRUE(std::equal(read.begin(), read.end() - 1, entries.begin()));
        EXPECT_TRUE(std::isnan(read.back().As<float>()));
    }
}

TEST(SaveForms, WhatCouldNotBeLoadedIsNotSaved) {
    LogCapture log;
    for (const IDataSerializer* form : std::initializer_list<const IDataSerializer*>{&binary, &json}) {
        EXPECT_TRUE(form->Load(SaveOf(*form, Nested(256)).Data()).IsValid());
        EXPECT_TRUE(SaveOf(*form, WithEntries({{std::string("not \xFF UTF-8")}})).IsValid());

        EXPECT_FALSE(SaveOf(*form, Nested(257)).IsValid());
        EXPECT_FALSE(SaveOf(*form, Scripted([](auto& marshal) { marshal.EnterBlock(""); })).IsValid());
        EXPECT_FALSE(SaveOf(*form, Scripted([](auto& marshal) { marshal.ExitBlock(); })).IsValid());
        EXPECT_FALSE(SaveOf(*form, WithEntries({{char16_t{0xD800}}})).IsValid());
        // Taking the errors also clears them, or the second form would find 8 here.
        EXPECT_EQ(log.Take(LogLevel::Error, "Marshalling error for [t:5,i:9]"), 4);
    }
}

TEST(SaveForms, MalformedSavesAreRefused) {
    std::string deepRecords;
    std::string deepJson;
    for (int level = 0; level < 257; ++level) {
        // The first step lists the root; each later one is a block's child list and its entry
        // count of zero. So 257 steps nest 257 blocks, one more than may be saved.
        deepRecords += level == 0 ? "01000000 01 'A' " : "01000000 01 'A' 00000000 ";
        deepJson = fmt::format(R"({{"key":"A","children":[{}],"data":[]}})", deepJson);
    }

    const std::string object = "01000000 0500 09000000 ";
    // FFFFFF7F is 2147483647, low byte first, and FFFFFFFF07 is the same number at seven bits a
    // byte; a reader that made room for such counts before checking them would ask for gigabytes.
    // The raw position FF is 255 in a save of 10 bytes.
    const struct {
        const char* name;
        const IDataSerializer& form;
        SaveBytes save;
    } cases[] = {
        {"ends inside the checksum area", binary, SaveBytes(6)},
        {"negative object count", binary, BinarySave("FFFFFFFF")},
        {"huge block count", binary, BinarySave(object + "FFFFFF7F")},
        {"huge entry count", binary, BinarySave(object + "01000000 01 'A' 00000000 FFFFFF7F")},
        {"huge label", binary, BinarySave(object + "01000000 FFFFFFFF07 0000000000000000")},
        {"empty label", binary, BinarySave(object + "01000000 00 00000000 00000000 00000000")},
        {"nested too deep", binary, BinarySave(object + deepRecords + "00000000 00000000")},
        {"start wiped to zeros", binary, SaveBytes(4096)},
        {"raw position past the end", json, Spelt("FF00000000000000 '{}'")},
        {"negative raw position", json, Spelt("FFFFFFFFFFFFFFFF '{}'")},
        {"not JSON", json, JsonSave(R"({"version":3,)")},
        {"brackets without end", json, JsonSave(std::string(200'000, '['))},
        {"JSON nested too deep", json, JsonSaveOfBlock(deepJson)},
        {"byte out of range", json, JsonSaveOfEntry(2, "256")},
        {"negative unsigned", json, JsonSaveOfEntry(6, "-1")},
        {"two characters", json, JsonSaveOfEntry(9, R"("ab")")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(c.form.Load(c.save).ResultCode(), ServiceResultCode::Failure);
        EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
    }
}

// A noted zero matches anything while only zeros stand before it: {0, 2, 3, 4} passes, but the
// zero in {1, 0, 3, 4} follows a 1. With false as the last argument, zeros are compared like other
// bytes.
TEST(BinaryForm, OnlyLeadingZerosOfTheNotedChecksumMatchAnything) {
    const Checksum computed{1, 2, 3, 4};
    EXPECT_TRUE(BinaryDataSerializer::ChecksumEquals(computed, {0, 0, 0, 0}, true));
    EXPECT_TRUE(BinaryDataSerializer::ChecksumEquals(computed, {0, 2, 3, 4}, true));
    EXPECT_FALSE(BinaryDataSerializer::ChecksumEquals(computed, {1, 0, 3, 4}, true));
    EXPECT_FALSE(BinaryDataSerializer::ChecksumEquals(computed, {0, 2, 3, 4}, false));
}

TEST(JsonForm, ItNeedsNoChecksumToBeSavedAndPreviewed) {
    const auto save = std::make_shared<SaveBytes>();
    ASSERT_TRUE(json.Save(*save, {}).IsValid());

    // Writing succeeds and changes nothing, and verifying gives true, so a caller need not know
    // which form it has. Only generating a checksum fails.
    EXPECT_TRUE(json.WriteChecksum(save)->Wait()->IsSuccess());
    // Hexadecimal 22 is 34: 8 bytes for the number itself and 26 for the document.
    EXPECT_EQ(*save, Spelt(R"(2200000000000000 '{"version":3,"objects":[]}')"));
    EXPECT_TRUE(json.VerifyChecksum(save)->Wait()->Data());
    EXPECT_FALSE(json.GenerateChecksum(save)->Wait()->IsSuccess());

    const SaveBytes withNull = JsonSaveOfEntry(10, "null");
    EXPECT_EQ(json.Load(withNull).Data().objects.at(0).dataBlocks.GetChild("A").data.at(0),
              DataEntry{std::string()});
}

} // namespace
} // namespace Marovane::Saving
