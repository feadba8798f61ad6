/*
 * Checks how single values, nested blocks, lists, rotations and inventories are laid out in a tree
 * of labelled data blocks. The writer and the reader of the fixture work on one shared tree, so a
 * test can write with one and read with the other, or put entries in the tree by hand to stage
 * data that the writer would not produce. Blocks are entered and left in pairs, and a test that
 * catches an exception has to restore that balance itself.
 */
#include "TestObjects.h"
#include "engine/base/Rotation.h"
#include "game/contracts/items/IInventory.h"
#include "game/saving/marshalling/DataObjectMarshaller.h"

#include <gmock/gmock.h>

namespace Marovane::Saving {
namespace {

using testing::ElementsAre;

class MarshalFields : public testing::Test {
protected:
    // Bypasses the writer, so that entries may have the wrong type, number or value.
    void Store(const char* label, std::vector<DataEntry> entries) {
        tree.dataBlocks.GetChild(label).data = std::move(entries);
    }

    const std::vector<DataEntry>& Stored(const char* label) { return tree.dataBlocks.GetChild(label).data; }

    // Comes before the writer and the reader, which are both built on it.
    DataObject tree;
    DataObjectWriter writer{tree};
    DataObjectReader reader{tree, 3};
};

// An inventory without limits: it takes each stack whole and gives nothing back, so a difference
// after loading comes from the marshalling.
struct Shelf final : IInventory, IInventoryIterable {
    int StackCount() const override { return static_cast<int>(stacks.size()); }
    int Count() const override { return StackCount(); }
    ItemStack Item(int index) const override { return stacks[index]; }
    ItemStack Get(int index) const override { return stacks[index]; }
    bool IsFull() const override { return false; }
    int RoomFor(ItemId) const override { return std::numeric_limits<int>::max(); }
    ItemStack Take(ItemStack) override { return {}; }
    void Clear() override { stacks.clear(); }
    InventoryIterator GetIterator() const override { return InventoryIterator(*this); }

    ItemStack Give(ItemStack stack) override {
        stacks.push_back(stack);
        return {};
    }

    std::vector<ItemStack> stacks;
};

TEST_F(MarshalFields, MissingValuesStayAndValuesOfAnotherTypeBecomeZero) {
    // The first entry is a float and is read, the second is an int and becomes 0, and the third is
    // missing, so z keeps its 9.
    Store("position", {{1.0f}, {std::int32_t{7}}});
    Vec3 position(9.0f);
    int absent = 9;

    MarshalField(reader, "position", position);
    MarshalField(reader, "absent", absent);
    EXPECT_EQ(position, Vec3(1.0f, 0.0f, 9.0f));
    EXPECT_EQ(absent, 9);
}

TEST_F(MarshalFields, AParentGoesOnWhereItStoodAndEnteringAgainStartsOver) {
    int first = 1;
    int second = 2;
    // This 2 must be gone once the block is entered again, or the block would end as 2, 1, 2.
    MarshalField(writer, "parent", second);
    writer.EnterBlock("parent");
    writer.Marshal(first);
    // Forty blocks are added between the parent's two values, so the writer must find its place
    // again even if the storage of the children has grown.
    for (int child = 0; child < 40; ++child)
        MarshalField(writer, fmt::to_string(child), child);
    writer.Marshal(second);
    writer.ExitBlock();
    EXPECT_THAT(Stored("parent"), ElementsAre(DataEntry{1}, DataEntry{2}));

    int read[3] = {};
    reader.EnterBlock("parent");
    reader.Marshal(read[0]);
    MarshalField(reader, "33", read[1]);
    reader.Marshal(read[2]);
    EXPECT_THAT(read, ElementsAre(1, 33, 2));
    EXPECT_TRUE(reader.BlockHasData());
}

TEST_F(MarshalFields, NumberedBlocksHaveTheLabelsOfExistingSaves) {
    // The label changes form between 255 and 256: the first has brackets, the second and negative
    // numbers have none.
    EnterBlockBracketed(writer, 255);
    EnterBlockBracketed(writer, 256);
    EnterBlock(writer, -3);
    EXPECT_EQ(tree.dataBlocks.GetChild("[255]").GetChild("256").Children().size(), 1u);
    EXPECT_NE(tree.dataBlocks.GetChild("[255]").GetChild("256").FindChild("-3"), nullptr);
}

TEST_F(MarshalFields, RotationsAreStoredAsDegreesFrom0To360) {
    Quat rotation = FromEuler({-10.0f, 90.0f, 0.0f});
    MarshalField(writer, "rotation", rotation);
    // The angle of -10 degrees is stored as -10 + 360 = 350.
    EXPECT_NEAR(Stored("rotation")[0].As<float>(), 350.0f, 0.01f);

    Quat read = noRotation;
    MarshalField(reader, "rotation", read);
    // Compares the angle between the two, since a quaternion and its negative are the same
    // rotation.
    EXPECT_LT(AngleBetween(read, rotation), 0.1f);
}

TEST_F(MarshalFields, ReadingALengthResetsTheListAndRefusesAnAbsurdOne) {
    std::vector<int> list = {4, 5};
    reader.EnterBlock("absent");
    MarshalArrayLength(reader, list);
    reader.ExitBlock();
    // Without a stored length the list keeps its two places, but its 4 and 5 are cleared.
    EXPECT_THAT(list, ElementsAre(0, 0));

    // The middle length is 2^20 + 1. Each must be refused before a list of that size is made.
    for (const std::int32_t length : {-1, 1'048'577, INT32_MAX}) {
        Store("list", {{length}});
        Shelf shelf;
        reader.EnterBlock("list");
        EXPECT_THROW(MarshalArrayLength(reader, list), MalformedData);
        reader.ExitBlock();
        EXPECT_THROW(MarshalField(reader, "list", shelf), MalformedData);
        // MarshalField entered the block itself and threw before leaving it, so the test leaves it
        // here.
        reader.ExitBlock();
    }
}

TEST_F(MarshalFields, AnInventoryIsReplacedOnlyByABlockThatHoldsSomething) {
    Shelf saved;
    saved.stacks = {{ItemId(7), 5}, {ItemId(8), 0}, {ItemId(9), 20}};
    MarshalField(writer, "shelf", saved);
    // The stack with a count of 0 is left out, so the length is 2 and not 3, followed by id and
    // count in turn.
    EXPECT_THAT(Stored("shelf"),
                ElementsAre(DataEntry{2}, DataEntry{7u}, DataEntry{5}, DataEntry{9u}, DataEntry{20}));

    Shelf loaded;
    loaded.stacks = {{ItemId(1), 1}};
    MarshalField(reader, "absent", loaded);
    EXPECT_THAT(loaded.stacks, ElementsAre(ItemStack(ItemId(1), 1)));
    MarshalField(reader, "shelf", loaded);
    EXPECT_THAT(loaded.stacks, ElementsAre(saved.stacks[0], saved.stacks[2]));
}

} // namespace
} // namespace Marovane::Saving
