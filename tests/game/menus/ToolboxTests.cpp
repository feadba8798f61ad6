/*
 * Opens item transfer visits between two actors, plays the player's part by raising the screen's
 * events, and compares the screen's lists with what the actors hold afterwards. A raised event
 * takes effect when a step or a runner update follows, so the tests raise, step and then look. Two
 * tests go through the fixture's menus and its shared screen data; the last builds a runner and
 * screen data of its own and updates them by hand.
 */
#include "MenusTest.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/ItemLists.h"
#include "game/widgets/displays/SetInteractableWhenInventoryFull.h"

namespace Marovane::Menus {
namespace {

class Toolbox : public MenusTest {
protected:
    WaitablePtr<> Open(const std::string& mode, ActorId storage) {
        return menus->BeginInventoryTransfer(Actor(player), Actor(storage),
                                             ModeId<InventoryTransferMenuMode>(mode));
    }

    UI::ToolSwappingObjectData& screen = Screen<UI::ToolSwappingCanvas>();
};

TEST_F(Toolbox, MovesOneItemAStepAndLosesNothingHoweverItIsLeft) {
    Of(player).Give(ItemStack(Item("Brushes/Pen")));
    screen.onWantMoveCarriedItemIndex.Trigger(0); // Left over from another opening.
    const auto visit = Open("Toolbox", Prop("Toolbox"));
    Step();
    // Both brushes are still on the carried side, so opening dropped the old click. Had it been
    // kept, the first step would have moved one of them away.
    ASSERT_EQ(screen.carriedItems.size(), 2u);
    EXPECT_THAT(screen.pageHasNewItems, testing::ElementsAre(true, false));

    screen.onWantMoveCarriedItemIndex.Trigger(1);
    screen.onWantMoveCarriedItemIndex.Trigger(0);
    screen.onWantMoveStashedItemIndex.Trigger(7);
    Step(3);

    Of(player).Give(ItemStack(Item("Brushes/Wash"))); // The open page knows nothing of it.
    // This mode has two pages, as the two flags above show, so 9 is out of range and closing has
    // to cope with it.
    screen.pageIndex = 9;
    visit->Cancel();
    Step();

    // Cancelling does not roll back: the Pen that was moved before it stays in the toolbox.
    EXPECT_EQ(Held(Prop("Toolbox"), "Brushes/Pen"), 1);
    // The order counts here too. The Wash came while the page was open, so closing must not write
    // the page's older list over the pocket.
    EXPECT_THAT(Of(player, "items/Pockets/Brushes").GetIterator().ToArray(),
                testing::ElementsAre(ItemStack(Item("Brushes/Round")), ItemStack(Item("Brushes/Wash"))));
}

TEST_F(Toolbox, AFullBackpackTakesNothingAndWhatIsLeftOverIsSentHome) {
    for (const char* brush : {"Pen", "Wash", "Crayon", "Spray", "Sponge", "Leaves"})
        Of(player).Give(ItemStack(Item(std::string("Brushes/") + brush)));

    // The player stands on both sides of this visit; the toolbox prop only matters at the end,
    // when it receives the leftover.
    const auto visit = Open("SpareBrushes", player);
    EXPECT_TRUE(screen.isCarriedInventoryFull);

    // The screen's own side of spares stands back while the backpack's tiles fill it.
    const auto spares = [] {
        for (const UI::SetInteractableWhenInventoryFull* list :
             FindAll<UI::SetInteractableWhenInventoryFull>())
            if (list->Owner().Name() == "Brushes")
                return &list->Owner().RequireComponent<CanvasGroup>();
        throw std::logic_error("the toolbox has no list that stands back");
    };
    Step(3);
    EXPECT_FALSE(spares()->IsInteractable());

    // The backpack is full, so this click must leave the one stashed item where it is.
    screen.onWantMoveStashedItemIndex.Trigger(0);
    Step();
    EXPECT_EQ(screen.stashedItems.size(), 1u);

    // Moving one brush out makes room and leaves two in the stash. The click on stash index 0 then
    // brings one back, and the Round that stays behind goes to the toolbox on confirming.
    screen.onWantMoveCarriedItemIndex.Trigger(0);
    Step(3);
    EXPECT_TRUE(spares()->IsInteractable()) << "a backpack with room again";
    screen.onWantMoveStashedItemIndex.Trigger(0);
    Step(2);
    screen.onConfirmToolsPalettes.Raise();
    Step();

    EXPECT_TRUE(visit->IsSuccessful());
    EXPECT_EQ(Held(player, "Brushes/Leaves"), 1);
    EXPECT_EQ(Held(player, "Brushes/Round"), 0);
    EXPECT_EQ(Held(Prop("Toolbox"), "Brushes/Round"), 1);
}

TEST_F(Toolbox, OneTakenFromAStackIsShownWhereItWent) {
    // No shipped page stacks its items, so this one moves pigments between two pockets that do.
    Assets::AddYaml("Pigments", R"(!InventoryTransferMenuMode
id: 9
pages: [{pageStyle: Brush, characterInventory: items/Pockets/Tokens, stashInventory: studio/Pockets/Floors}])");
    UI::ToolSwappingUI ui;
    InventoryTransferMenuRunner runner(*Assets::Load<InventoryTransferMenuMode>("Pigments"), ui);
    UI::ToolSwappingObjectData& pigments = ui.Data();

    Of(player).Give({Item("Pigments/Woad"), 3});
    const auto visit = runner.Start(Actor(player), Actor(Prop("Desk")));
    runner.Update(0.0f);
    const int woad = IndexOfItem(pigments.carriedItems, Item("Pigments/Woad"));
    ASSERT_TRUE(HasIndex(pigments.carriedItems, woad));
    ASSERT_EQ(pigments.carriedItems[woad].itemStack.count, 3);
    const std::size_t floors = pigments.stashedItems.size();

    for (int move = 0; move < 2; ++move) {
        // The same index works twice because the stack of 3 is not used up: it goes to 2, then 1,
        // and keeps its row. The other side gains a single row of 2, not two rows of 1.
        pigments.onWantMoveCarriedItemIndex.Trigger(woad);
        runner.Update(0.0f);
    }

    ASSERT_EQ(pigments.carriedItems.at(woad).itemStack, ItemStack(Item("Pigments/Woad"), 1));
    ASSERT_EQ(pigments.stashedItems.size(), floors + 1);
    EXPECT_EQ(pigments.stashedItems.back().itemStack, ItemStack(Item("Pigments/Woad"), 2));

    pigments.onConfirmToolsPalettes.Raise();
    runner.Update(0.0f);
    EXPECT_TRUE(visit->IsSuccessful());
    EXPECT_EQ(Held(player, "Pigments/Woad"), 1);
    EXPECT_EQ(Of(Prop("Desk"), "studio/Pockets/Floors").GetIterator().Count(Item("Pigments/Woad")), 2);
}

} // namespace
} // namespace Marovane::Menus
