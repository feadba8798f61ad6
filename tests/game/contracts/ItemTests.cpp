/*
 * Checks how inventory stacks are counted and how item views share one record. Views built from
 * the same record hold their own edits until these are applied to the record's blackboard, from
 * which later views read. The remaining tests cover the rules for turning a canvas and for asking
 * a plain item for its painting view.
 */
#include "game/contracts/blackboard/HotInitializingBlackboard.h"
#include "game/contracts/items/InventoryIterator.h"
#include "game/contracts/items/PaintingData.h"
#include "game/contracts/items/PlainItemData.h"
#include "game/core/collections/IterableList.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using testing::ElementsAre;

using ItemViews = EngineTest;

struct PlainPrefab : IItemPrefab {
    ISpawnedItem* SpawnItemInstance(ItemId, const PlainItemData&) const override { return nullptr; }
};

// Makes a new blackboard on every call, so two views share data only when built from the same
// returned record.
ItemData Record(const IItemPrefab* prefab = nullptr) {
    return {ItemId(7), ItemId(2), ItemType::Painting(), prefab,
            std::make_shared<HotInitializingBlackboard>()};
}

TEST(InventoryIterator, SkipsEmptyStacksAndCountsFromTheStart) {
    const ItemId brush(1);
    const ItemId coin(2);
    // Stacks 0, 3 and 4 hold a positive amount: 3 + 5 + 1 = 9 in total, and 3 + 1 = 4 for the
    // brush.
    IterableList<ItemStack> stacks{{brush, 3}, {coin, 0}, {coin, -2}, {coin, 5}, {brush, 1}};
    InventoryIterator iterator(stacks);
    // Advances first, to show that the queries below still cover the whole list.
    ASSERT_TRUE(iterator.MoveNext());

    EXPECT_THAT(iterator.ToArray(), ElementsAre(stacks[0], stacks[3], stacks[4]));
    EXPECT_EQ(iterator.CountStacks(), 3);
    EXPECT_EQ(iterator.Count(), 9);
    EXPECT_EQ(iterator.Count(brush), 4);

    // Coins now add up to 5 plus the largest int, and the count stops at that limit instead of
    // overflowing.
    stacks.push_back({coin, std::numeric_limits<int>::max()});
    EXPECT_EQ(iterator.Count(coin), std::numeric_limits<int>::max());
    EXPECT_EQ(InventoryIterator().Count(), 0);
}

TEST_F(ItemViews, ChangesReachLaterViewsOnlyOnceApplied) {
    const ItemData record = Record();
    std::vector<ItemId> announced;
    PaintingData::OnPaintingDataApplied().Add([&](ItemId id) { announced.push_back(id); });

    PaintingData edited(record);
    edited.SetName(ConstString("Lake"));
    edited.SetBaseCost(5);
    edited.SetTier(3);
    edited.timeSpent = 1.5f;
    edited.OverwriteInputStream(MakePaintStream({1, 2, 3}));
    EXPECT_FALSE(PaintingData(record).IsPurchaseable());

    // Writes silently; the ApplyChanges call after it announces, so the id is heard once.
    edited.ApplyChangesNoEvent();
    edited.ApplyChanges();
    const PaintingData later(record);
    EXPECT_EQ(later.timeSpent, 1.5f);
    EXPECT_EQ(later.inputStream, edited.inputStream) << "the strokes are shared, not copied";
    // The tier is not carried over by applying: 3 was set, yet a later view reads 0.
    EXPECT_EQ(later.Tier(), 0);
    EXPECT_EQ(PlainItemData(record).Name().Value(), "Lake");
    EXPECT_TRUE(PlainItemData(record).IsPurchaseable());
    EXPECT_THAT(announced, ElementsAre(ItemId(7)));
}

TEST_F(ItemViews, ALockedOrOrientationlessCanvasDoesNotTurn) {
    PaintingData painting(Record());
    painting.OverwriteRotIndex(2);
    painting.OverwriteLockedRotIndex(true);
    painting.OverwriteOmniDirectional(true);
    // Ignored because the index is locked, so it stays at 2.
    painting.OverwriteRotIndex(3);
    EXPECT_EQ(painting.RotIndex(), 2);

    painting.OverwriteLockedRotIndex(false);
    // Now unlocked, but the canvas is still omnidirectional, so the index reads 0 rather than 3.
    painting.OverwriteRotIndex(3);
    EXPECT_EQ(painting.RotIndex(), 0);
}

TEST_F(ItemViews, APlainItemHasNoPaintingView) {
    const PlainPrefab prefab;
    // The record's type is still Painting, so the type alone does not grant a painting view once
    // this prefab is set.
    EXPECT_THROW(PlainItemData(Record(&prefab)).AsPaintingData(), std::logic_error);
}

} // namespace
} // namespace Marovane
