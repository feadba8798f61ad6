/*
 * Tests the studio: the menu that buys and puts up floors, wallpapers and furniture, and the
 * things that work by themselves, such as the mill and the bin. Menu tests set the page and the
 * choice in the canvas data, raise its events and compare money, stock or the material seen in the
 * room. The others step through seconds or minutes of game time, or add small YAML assets to reach
 * cases that the real data does not have. Restart goes through a real save, so references into the
 * game taken before it must not be used afterwards.
 */
#include "MenusTest.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/contracts/items/IStockpile.h"
#include "game/menus/studio/MonoColorMixer.h"

namespace Marovane::Menus {
namespace {

class Studio : public MenusTest {
protected:
    enum Page { Floors, Wallpapers, Furniture };

    static UI::StudioEditObjectData& Board() { return Screen<UI::StudioEditCanvas>(); }

    void Open(Page page) {
        menus->BeginStudioEdit(Actor(player), Actor(Prop("Desk")), ModeId<StudioEditMenuMode>("Studio"));
        Board().currentPage = page;
        Step(20);
    }

    static void Highlight(int index) {
        // The index is written before the event is raised, so a listener that reads the board
        // finds the new choice.
        Board().selectedItem.index = index;
        Board().onItemSelected.Raise(index);
    }

    static Ref<Material> MaterialOf(std::string_view surface) {
        for (Renderer* renderer : FindAll<Renderer>()) {
            // Finds the surface by the end of its path in the scene; null means that no renderer
            // has that path.
            if (renderer->Owner().FullPath().ends_with("Studio/Room/" + std::string(surface)))
                return renderer->SharedMaterial();
        }

        return nullptr;
    }

    // The save is made before Begin tears down the running game, and its bytes last until the call
    // returns, as Begin takes only a view of them.
    void Restart() { Begin(*Saving::Marshaller::Save().Data()); }
};

TEST_F(Studio, APieceIsPaidForOnceAndIsStillThereAfterARestart) {
    SetMoney(80);
    Open(Floors);
    // This floor costs more than 80, so neither buying nor using it may change the boards already
    // laid.
    Highlight(2);
    EXPECT_FALSE(Board().canAffordSelectedItem);
    Board().onBuy.Raise();
    Board().onUse.Raise();
    EXPECT_EQ(MaterialOf("Floor"), Assets::Load<Material>("studio/Floors/PineBoards"));

    Highlight(1);
    EXPECT_TRUE(Board().canAffordSelectedItem);
    Board().onBuy.Raise();
    // The second purchase of an owned floor must be free: the price is 40, and paying twice would
    // leave 0.
    Board().onBuy.Raise();
    Board().onUse.Raise();
    EXPECT_EQ(Money(), 40);
    EXPECT_TRUE(Board().isCurrentlyUsedItem);

    Restart();
    EXPECT_EQ(MaterialOf("Floor"), Assets::Load<Material>("studio/Floors/Terracotta"));
    Open(Floors);
    // The menu opens on the floor in use, and the bought one is still listed once, so the page has
    // three.
    EXPECT_EQ(Board().selectedItem.index, 1);
    EXPECT_EQ(Board().items.size(), 3u);
}

TEST_F(Studio, AnEmptyPageOffersNothing) {
    // Both the desk's pocket and the furniture stock are emptied, so that neither has a piece left
    // to offer.
    Of(Prop("Desk")).Clear();
    IStockpile& stock = Inject::Get<IStockpileDictionary>()->GetStockpile(
        Assets::Load<StockpileIdDefinition>("items/Stockpiles/FurnitureId")->Id());
    for (const ItemStack stack : stock.IterateAvailable().ToArray())
        stock.TryAcquire(stack);

    Open(Furniture);
    Board().onBuy.Raise();
    Board().onUse.Raise();

    EXPECT_TRUE(Board().items.empty());
    EXPECT_FALSE(Board().showBuyActions || Board().showUseActions);
    EXPECT_EQ(Board().shopSelectedItemName.Value(), "");
}

TEST_F(Studio, APieceWithNoRoomForItIsNotSoldAndWhatCanBePaidForShowsSoAtOnce) {
    // Bought floors go to the mill here, which takes nothing but pigments.
    Assets::AddYaml("Cramped", R"(!StudioEditMenuMode
id: 9
moneyItem: items/Tokens/Money
pages:
  - !StudioEditFlooringPage
    {currencyItem: items/Tokens/Money, stockpile: items/Stockpiles/FloorsId, purchasedInventory: studio/Pockets/MixerInput,
     floorActor: studio/Actors/Mixer, floorEquippedInventory: studio/Pockets/MixerOutput})");
    // This runner has a board of its own and is not driven by the game's frames, so the test
    // itself has to start, update and stop it.
    UI::StudioEditUI ui;
    StudioEditMenuRunner runner(*Assets::Load<StudioEditMenuMode>("Cramped"), ui);
    UI::StudioEditObjectData& board = ui.Data();
    IStockpile& stock = Inject::Get<IStockpileDictionary>()->GetStockpile(
        Assets::Load<StockpileIdDefinition>("items/Stockpiles/FloorsId")->Id());
    const int stocked = stock.IterateAvailable().Count();

    SetMoney(1000);
    runner.Start(Actor(player), Actor(Prop("Mixer")));
    // A single update with no time passed must already show what can be paid for.
    runner.Update(0.0f);
    ASSERT_EQ(board.selectedItem.index, 0);
    EXPECT_TRUE(board.canAffordSelectedItem);
    EXPECT_TRUE(board.showBuyActions);

    board.onBuy.Raise();
    runner.Update(0.0f);
    // The purse could pay, so the full pocket alone refuses the sale: the money and the stock stay
    // as they were and the piece is still for sale.
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(stock.IterateAvailable().Count(), stocked);
    EXPECT_GT(board.items.at(0).price, 0);
    EXPECT_TRUE(board.showBuyActions);
    runner.Stop();
}

TEST_F(Studio, APaintedWallpaperIsWipedOnlyAfterAsking) {
    PaintingData painted = items->GetPaintingData(Item("Wallpapers/Limewash"));
    // Time spent makes the limewash count as painted, and ApplyChanges hands on what was changed
    // in this copy.
    painted.timeSpent = 5.0f;
    painted.ApplyChanges();

    SetMoney(60);
    Open(Wallpapers);
    Board().onNewWallpaper.Raise();
    Highlight(1);
    Board().onBuy.Raise();
    Board().onUse.Raise();
    EXPECT_TRUE(Board().showConfirm);
    // Cancelling keeps the painted walls. Using the stripes again and confirming then wipes the
    // limewash, its time back at 0, and puts the stripes up.
    Board().onCancelWallpaper.Raise();
    EXPECT_EQ(MaterialOf("Walls"), painted.Material()->MaterialInstance());

    Board().onUse.Raise();
    Board().onConfirmWallpaper.Raise();
    EXPECT_EQ(items->GetPaintingData(painted.Reference()).timeSpent, 0.0f);
    EXPECT_EQ(MaterialOf("Walls"),
              items->GetPaintingData(Item("Wallpapers/Stripes")).Material()->MaterialInstance());
}

TEST_F(Studio, TheMenuComesBackWhenThereIsNobodyToPaint) {
    Open(Wallpapers);
    // The edit needs this actor, so without it the board must show again instead of staying
    // hidden.
    Actor(Prop("Wallpaper")).DestroyGameObject();
    Step(2);

    Board().onEdit.Raise();
    Step(2);
    EXPECT_TRUE(Board().isShowing);
}

TEST_F(Studio, TheMillKeepsItsProgressThroughARestartAndYieldsOneAStack) {
    Of(Prop("Mixer")).Give({Item("Pigments/Woad"), 3});
    // The mill needs more than these 30 seconds, as nothing is ready after them. The 18 after the
    // restart would be too few if it began again from nothing.
    Step(30 * 60);
    Restart();
    EXPECT_EQ(Held(Prop("Mixer"), "Palettes/Woad"), 0);

    Step(18 * 60);
    // Exactly one stack may be left: three pigments give one palette and are used up.
    EXPECT_THAT(Of(Prop("Mixer")).GetIterator().ToArray(),
                testing::ElementsAre(ItemStack(Item("Palettes/Woad"))));
}

TEST_F(Studio, ARecipeOrAFloorIsGivenOnceForEachPiece) {
    const auto recipes = Assets::Load<ItemRecipes>("studio/Mixing/Recipes");
    EXPECT_EQ(recipes->TryGet(Item("Pigments/Madder")), Item("Palettes/Madder"));
    EXPECT_EQ(recipes->TryGet(Item("Palettes/Madder")), std::nullopt);

    Assets::AddYaml("Muddled", R"(!ItemRecipes
recipes:
  - {input: items/Pigments/Madder, output: items/Palettes/Madder}
  - {input: items/Pigments/Madder, output: items/Palettes/Woad})");
    // Two outputs for one input are refused when the recipes load, so the order of the rows cannot
    // quietly decide between them.
    EXPECT_THROW(Assets::Load<ItemRecipes>("Muddled"), DataError);

    Assets::AddYaml("Patchwork", R"(!Template
components:
  - !StudioInventoryFlooring
    mapping:
      - {item: items/Furnishings/Terracotta, material: studio/Floors/Terracotta}
      - {item: items/Furnishings/Terracotta, material: studio/Floors/Chequers})");
    EXPECT_THROW(Assets::Load<Template>("Patchwork")->Instantiate(), DataError);
}

TEST_F(Studio, TheBinAlwaysComesToHoldOneCanvas) {
    IInventory& bin = Of(Prop("Bin"));
    ASSERT_EQ(bin.GetIterator().Count(), 1);
    EXPECT_TRUE(items->IsPainting(bin.GetIterator().ToArray()[0].reference));

    bin.Clear();
    // A little over two minutes must be enough to refill the bin, and must not bring a second
    // canvas.
    Step(125 * 60);
    EXPECT_EQ(bin.GetIterator().Count(), 1);
}

TEST_F(Studio, WhatTheBinCannotTakeStaysInItsStock) {
    // The mill takes nothing but pigments, and the bin's stock is all canvases.
    Assets::AddYaml("Picky", R"(!Template
components:
  - !TrashCanInventoryManager
    {trashCan: studio/Actors/Mixer, hiddenInventory: studio/Actors/BinStock, startsWithItem: true,
     chanceToGetItem: 1, timeBetweenAddItem: 1})");
    const int stocked = Of(Prop("BinStock")).GetIterator().Count();

    Assets::Load<Template>("Picky")->Instantiate();
    // With a chance of 1 and one second between tries, several fall within these three seconds,
    // and a canvas taken out of the stock on a refused try would show in the count.
    Step(3 * 60);
    EXPECT_EQ(Of(Prop("Mixer")).GetIterator().Count(), 0);
    EXPECT_EQ(Of(Prop("BinStock")).GetIterator().Count(), stocked);
}

TEST_F(Studio, ThePaintersSpareBeretIsNotThereForUlvra) {
    MeshRenderer* beret = nullptr;
    for (MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        if (renderer->Owner().FullPath().ends_with("Studio/Beret"))
            beret = renderer;
    }
    ASSERT_NE(beret, nullptr);
    EXPECT_TRUE(beret->IsEnabled());

    InjectReference<IPlayerAvatarSelection> selection;
    const auto avatar = [](std::string_view name) {
        return Assets::Load<IdentityAsset<AvatarSelectionId>>(fmt::format("people/Avatars/{}", name))->Id();
    };
    selection->LoadAvatar(avatar("Guest"), nullptr);
    Step(60);
    // The change of avatar takes some frames, so the test makes sure it has gone through before
    // judging the beret.
    ASSERT_EQ(selection->Current(), avatar("Guest"));
    EXPECT_FALSE(beret->IsEnabled());

    // Going back shows that the beret follows the avatar both ways and is not hidden for good.
    selection->LoadAvatar(avatar("Painter"), nullptr);
    Step(60);
    ASSERT_EQ(selection->Current(), avatar("Painter"));
    EXPECT_TRUE(beret->IsEnabled());
}

} // namespace
} // namespace Marovane::Menus
