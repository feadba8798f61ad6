/*
 * Checks how items move in and out of inventories, pockets and stockpiles, and that none is lost
 * or doubled on the way. Give() returns what did not fit and Take() what it got, and the tests
 * hold these results against the contents. The first half builds inventories directly; later tests
 * use the fixture's actors, where Of(actor) reaches the current inventory and Begin(Save()) starts
 * over from the saved state. Two loading tests write the data tree by hand and spawn their own
 * dictionary to read it.
 */
#include "engine/base/Random.h"
#include "game/contracts/saving/MarshalField.h"
#include "game/items/actors/SensorQueries.h"
#include "game/items/inventories/FunneledInventory.h"
#include "game/items/inventories/Inventory.h"
#include "game/items/inventories/MonitoredInventory.h"
#include "game/items/inventories/Stockpile.h"
#include "game/saving/forms/IDataSerializer.h"
#include "game/saving/marshalling/DataObjectMarshaller.h"
#include "support/ItemsTest.h"

namespace Marovane::Items {
namespace {

constexpr ItemId A(1);
constexpr ItemId B(2);
constexpr int Most = std::numeric_limits<int>::max();

TEST(Inventory, AGiveStopsAtTheFirstLimit) {
    const struct {
        const char* name;
        // 0 means no limit, while a negative item count leaves no room at all.
        int perStack, itemCount, stackCount;
        Stacks gives;
        Stacks held;
        // This is the rest of the last give alone. In the top-up case 3 of A are held at 5 per
        // stack, so 4 more put 2 on the old stack and open a new one of 2 behind B. In the
        // overflow case the total ends at the largest int, so B is turned away whole.
        int lastRest;
    } cases[] = {
        {"stacks run out", 5, 0, 2, {{A, 12}}, {{A, 5}, {A, 5}}, 2},
        {"old stacks are topped up first", 5, 0, 0, {{A, 3}, {B, 1}, {A, 4}}, {{A, 5}, {B, 1}, {A, 2}}, 0},
        {"the total runs out", 0, 10, 0, {{A, 7}, {A, 5}}, {{A, 10}}, 2},
        {"a negative total is always full", 0, -1, 0, {{A, 1}}, {}, 1},
        {"one stack takes one item", 0, 0, 1, {{A, 2}, {A, 1}, {B, 4}}, {{A, 3}}, 4},
        {"nothing and less change nothing", 0, 0, 0, {{A, 0}, {A, -3}}, {}, -3},
        {"counts never overflow", 0, 0, 0, {{A, 5}, {A, Most}, {B, Most}}, {{A, Most}}, Most},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Inventory inventory(c.perStack, c.itemCount, c.stackCount);
        ItemStack rest;
        for (const ItemStack stack : c.gives)
            rest = inventory.Give(stack);

        // A negative take must not act as a give, so it runs before the contents are compared.
        EXPECT_EQ(inventory.Take({A, -Most}).count, 0);
        EXPECT_EQ(inventory.GetIterator().ToArray(), c.held);
        EXPECT_EQ(inventory.StackCount(), std::ssize(c.held));
        EXPECT_EQ(rest.count, c.lastRest);
    }
}

TEST(Inventory, NothingAndLessChangeNothingOfAnyKind) {
    BoundlessInventory boundless;
    SingleInventory single;
    Inventory limited(5, 10, 2);
    for (Inventory* inventory : std::initializer_list<Inventory*>{&boundless, &single, &limited}) {
        // The smallest int has no positive counterpart, so negating the count would overflow on
        // it.
        for (const int count : {0, -3, std::numeric_limits<int>::min()}) {
            EXPECT_EQ(inventory->Give({B, count}), ItemStack(B, count));
            EXPECT_FALSE(inventory->IsFull()) << "a give of nothing fills nothing";
        }

        inventory->Give({A, 2});
        for (const int count : {0, -3, std::numeric_limits<int>::min()})
            EXPECT_EQ(inventory->Take({A, count}).count, 0);
        EXPECT_EQ(inventory->GetIterator().ToArray(), (Stacks{{A, 2}}));
    }
}

TEST(FunneledInventory, GivesFirstToLastAndTakesLastToFirst) {
    Inventory small(0, 4, 0);
    BoundlessInventory closed;
    BoundlessInventory large;
    // The flag decides whether a pocket accepts gives; a closed one is still listed and drawn on
    // by takes. The funnel points at its pockets, so they have to outlive it.
    FunneledInventory funnel({{&small, true}, {&closed, false}, {&large, true}});
    closed.Give({A, 1});

    EXPECT_EQ(funnel.Give({A, 10}).count, 0);
    EXPECT_EQ(funnel.GetIterator().ToArray(), (Stacks{{A, 4}, {A, 1}, {A, 6}}));
    // From the back this takes 6 from large, 1 from closed and 1 from small, which leaves small
    // with 3.
    EXPECT_EQ(funnel.Take({A, 8}).count, 8);
    EXPECT_EQ(small.GetIterator().Count(), 3);
    EXPECT_EQ(funnel.StackCount(), 1);
}

struct Listener final : IInventoryChangeListerner {
    void OnItemGained(ItemStack stack) override { Hear(stack.count); }
    void OnItemLost(ItemStack stack) override { Hear(-stack.count); }
    // The offset of -100 sets a clear apart from a plain loss: clearing 2 items is recorded as
    // -102.
    void OnAllItemsLost(InventoryIterator toBeLost) override { Hear(-100 - toBeLost.Count()); }

    void Hear(int change) {
        heard.push_back(change);
        react();
    }

    std::vector<int> heard;
    // Starts as a function that does nothing, since calling an empty std::function throws.
    std::function<void()> react = [] {};
};

using Listeners = EngineTest;

TEST_F(Listeners, HearWhatMovedAndCannotSpoilAChange) {
    MonitoredInventory inventory(std::make_unique<Inventory>(0, 3, 0));
    Listener first;
    Listener second;
    inventory.AddListener(first);
    // This listener dies at the end of the statement, so later changes must pass over its entry.
    inventory.AddListener(*std::make_unique<Listener>());
    inventory.AddListener(second);

    inventory.Give({A, 5});
    inventory.Give({A, 1});
    inventory.Take({B, 1});
    inventory.Take({A, 1});
    inventory.Clear();
    // Listeners hear what really moved: 3 of the 5 fitted, and the give to a full inventory and
    // the take of an absent item are silent.
    EXPECT_EQ(second.heard, (std::vector{3, -1, -102}));

    first.react = [] { throw std::runtime_error("spilt"); };
    // The change is made before the listeners are told, so it stands when one throws. second comes
    // after first and misses this round, which is why its list stays at 3 entries.
    EXPECT_EQ(inventory.Give({A, 2}).count, 0);
    EXPECT_EQ(inventory.GetIterator().Count(), 2);
    EXPECT_EQ(second.heard.size(), 3u);
    EXPECT_EQ(log.Take(LogLevel::Error, "spilt"), 1);

    // Even when a listener empties the inventory during the give, the rest is what the give could
    // not place: 0.
    first.react = [&] { inventory.Clear(); };
    EXPECT_EQ(inventory.Give({B, 1}).count, 0);
    EXPECT_EQ(inventory.RoomFor(A), 3);
}

TEST(Stockpile, SellsWholeStacksAndListsWhatIsLeft) {
    Stockpile stockpile(Stacks{{ItemId(3), 0}, {A, 3}, {B, 1}});
    EXPECT_EQ(stockpile.IterateAvailable().ToArray(), (Stacks{{A, 3}, {B, 1}}));

    EXPECT_TRUE(stockpile.TryAcquire({A, 2}));
    // With 1 left, a request for 2 is refused whole, not cut down to 1.
    for (const int count : {2, 0, -1})
        EXPECT_FALSE(stockpile.TryAcquire({A, count}));
    EXPECT_TRUE(stockpile.TryAcquire({A, 1}));
    EXPECT_EQ(stockpile.IterateAvailable().ToArray(), (Stacks{{B, 1}}));

    // Returns are bounded by sales: no B was sold, so none can come back, whereas 3 of A were.
    EXPECT_FALSE(stockpile.TryReturn({B, 1}));
    EXPECT_FALSE(stockpile.TryReturn({B, -1}));
    EXPECT_TRUE(stockpile.TryReturn({A, 1}));
    EXPECT_EQ(stockpile.IterateAvailable().ToArray(), (Stacks{{A, 1}, {B, 1}}));
}

using Possessions = ItemsTest;

TEST_F(Possessions, AreNeverLostOrDoubled) {
    const std::array actors{Player, Stand, Toolbox, Buyer};
    std::vector kinds{IdOf("Tokens/Money"), IdOf("Tokens/Sold"),       IdOf("Brushes/Round"),
                      IdOf("Brushes/Pen"),  IdOf("Palettes/FirstBox"), IdOf("Canvases/Square")};
    kinds.push_back(items->GeneratePainting(kinds.back()));

    const auto total = [&](ItemId item) {
        int sum = 0;
        for (const ActorId actor : actors)
            sum += Of(actor).GetIterator().Count(item);
        return sum;
    };
    std::map<ItemId, int> expected;
    for (const ItemId item : kinds)
        expected[item] = total(item);

    // The fixed seed makes a failure repeatable. Range leaves out its upper bound, so counts run
    // from -1 to 4 and include empty and negative stacks.
    Random random(7);
    std::map<bool, int> transfers;
    for (int step = 1; step <= 6000; ++step) {
        const ItemStack stack(kinds[random.Range(0, static_cast<int>(kinds.size()))], random.Range(-1, 5));
        IInventory& from = Of(actors[random.Range(0, 4)]);
        IInventory& to = Of(actors[random.Range(0, 4)]);

        if (step % 3 == 0) {
            // A give adds what was accepted: 4 offered with 3 returned raises the total by 1.
            expected[stack.reference] += stack.count - to.Give(stack).count;
        } else if (step % 3 == 1) {
            expected[stack.reference] -= from.Take(stack).count;
        } else if (&from != &to) {
            // A transfer is all or nothing: the target grows by the full count or by 0, and the
            // total over the actors stays the same. An inventory paired with itself is left out,
            // since its count would not change even on success.
            const int before = to.GetIterator().Count(stack.reference);
            const bool hasMoved = TryTransfer(from, to, stack);
            ++transfers[hasMoved];
            ASSERT_EQ(to.GetIterator().Count(stack.reference) - before, hasMoved ? stack.count : 0);
        }

        if (step % 250 == 0) {
            const Stacks before = HeldBy(Player);
            ASSERT_TRUE(Begin(Save()));
            ASSERT_EQ(HeldBy(Player), before);
        }
        for (const ItemId item : kinds)
            ASSERT_EQ(total(item), expected[item]) << "at step " << step;
        ASSERT_LE(Of(Stand).GetIterator().Count(), 1);
        ASSERT_EQ(Of(Toolbox).GetIterator().Count(kinds[0]), 0);
    }
    // Guards the test itself: both outcomes have to occur often enough for the run to prove
    // something.
    EXPECT_GT(std::min(transfers[true], transfers[false]), 100);
}

TEST_F(Possessions, AVisitorPicksOnlyAStandThatHoldsSomething) {
    TmpSensor sensor;
    for (const int id : {2, 4, 99})
        sensor.AddGallerySlot(
            SpawnYaml(fmt::format("components: [!BareActor {{id: {}}}]", id)).RequireComponent<IActor>());
    EXPECT_EQ(GetRandomGalleryWithPainting(sensor), nullptr);

    Of(Stand).Give(ItemStack(IdOf("Canvases/Square")));
    // The pick is random, so it is repeated to give an empty candidate the chance to turn up.
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(GetRandomGalleryWithPainting(sensor)->Id(), Stand);
}

TEST_F(Possessions, OldSavesAreReadFromWhereTheyKeptThings) {
    constexpr int version = 1;
    const ItemId coin = IdOf("Tokens/Money");
    // The fixture's providers go first, to make way for the dictionary spawned below.
    providers->DestroyNow();
    GameObject& shop = SpawnYaml(R"(
components:
  - !MonoInventoryDictionary
    inventoryCollection:
      fallback: {inventories: [{id: 4}]}
      configs: [{actor: !ActorDefinition {id: 55}}]
)");

    Saving::DataObject tree;
    Saving::DataObjectWriter writer(tree);
    BoundlessInventory left;
    left.Give({coin, 2});
    writer.EnterBlock("actor-inventories");
    writer.EnterBlock("[55]");
    // The old save keeps the goods under [1], while the config knows the pocket as 4.
    MarshalField(writer, "[1]", left);

    Saving::DataObjectReader reader(tree, version);
    shop.RequireComponent<IMarshalable>().Marshal(reader);
    // The actor began with 5 coins and has 2 left, so 3 count as sold, and 9 - 3 = 6 remain.
    Stockpile stockpile(Stacks{{coin, 9}}, {ActorId(55), SubInventoryId(4), {{coin, 5}}});
    stockpile.Marshal(reader);

    EXPECT_EQ(stockpile.IterateAvailable().Count(coin), 6);
}

TEST_F(Possessions, WhatAPocketSavedBeyondItsRoomGoesToTheNextOneThatTakesIt) {
    const ItemId coin = IdOf("Tokens/Money");
    providers->DestroyNow();
    GameObject& holders = SpawnYaml(R"(
components:
  - !MonoInventoryDictionary
    inventoryCollection:
      fallback:
        inventories:
          - {id: 2, maxItemCount: 2, acceptItemsFromParent: true}
          - {id: 4, acceptItemsFromParent: true}
      configs:
        - {actor: !ActorDefinition {id: 55}}
        - {actor: !ActorDefinition {id: 56}}
        - {actor: !ActorDefinition {id: 57}, inventoryConfig: {config: {inventories: [{id: 2, maxItemCount: 2}]}}}
)");

    // Backpacks saved with five where two fit now, beside a spare pocket that already held one.
    Saving::DataObject tree;
    Saving::DataObjectWriter writer(tree);
    BoundlessInventory five;
    five.Give({coin, 5});
    BoundlessInventory one;
    one.Give({coin, 1});
    writer.EnterBlock("actor-inventories");
    for (const char* actor : {"[55]", "[57]"}) {
        writer.EnterBlock(actor);
        MarshalField(writer, "[2]", five);
        MarshalField(writer, "[4]", one);
        // Without leaving the block, [57] would be written inside [55].
        writer.ExitBlock();
    }
    writer.ExitBlock();

    Saving::DataObjectReader reader(tree, Saving::IDataSerializer::Version);
    holders.RequireComponent<IMarshalable>().Marshal(reader);

    const auto count = [&](ActorId actor, SubInventoryId pocket) {
        return inventories->Find(actor, pocket)->GetIterator().Count(coin);
    };
    EXPECT_EQ(count(ActorId(55), SubInventoryId(2)), 2);
    // The 3 coins that do not fit in pocket 2 join the 1 saved for this pocket; neither may
    // overwrite the other.
    EXPECT_EQ(count(ActorId(55), SubInventoryId(4)), 4);
    EXPECT_EQ(count(ActorId(56), SubInventoryId(4)), 0); // Not in the save, so untouched.

    // With no other pocket, what does not fit is told of rather than lost in silence.
    EXPECT_EQ(count(ActorId(57), SubInventoryId(2)), 2);
    EXPECT_EQ(log.Take(LogLevel::Warning, "3 of item"), 1)
        << testing::PrintToString(log.Take(LogLevel::Warning));
}

TEST_F(Possessions, AnEmptiedInventoryAndASoldOutShelfStaySoAfterALoad) {
    // Looked up at each call, so that no reference from before Begin() is used after it.
    const auto shelf = []() -> IStockpile& {
        return Inject::Get<IStockpileDictionary>()->GetStockpile(StockpileId(2));
    };
    const ItemStack pen(IdOf("Brushes/Pen"));
    // These 50 are the starting stock, which would come back if the load took an emptied inventory
    // for one that was not saved.
    EXPECT_EQ(Of(Player).GetIterator().Count(IdOf("Tokens/Money")), 50);

    Of(Player).Clear();
    ASSERT_TRUE(shelf().TryAcquire(pen));
    ASSERT_TRUE(Begin(Save()));

    EXPECT_EQ(HeldBy(Player), Stacks());
    EXPECT_FALSE(shelf().TryAcquire(pen));
    // Another item can still be bought, so the pen is refused because it sold out, not because the
    // shelf failed to load.
    EXPECT_TRUE(shelf().TryAcquire(ItemStack(IdOf("Brushes/Wash"))));
}

} // namespace
} // namespace Marovane::Items
