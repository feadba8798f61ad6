/*
 * Plays the shop through its canvas data: a test begins a visit, chooses a page, raises the events
 * that the buttons would raise, and checks money, stock, autosave blockers and the visit's result.
 * A visit ends either cancelled or, a frame after onClose, resolved with the fame it earned. Later
 * tests look at the card itself, measuring where the wares are drawn and reading the purse while a
 * pointer enters and leaves tiles. The expected sums use the prices in the game's data, such as 8
 * for a landscape canvas and 20 for the crayon.
 */
#include "MenusTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/assets/ColorTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"
#include "game/contracts/items/IStockpile.h"
#include "game/items/world/PaintableCanvas.h"
#include "game/widgets/items/ItemTiles.h"

namespace Marovane::Menus {
namespace {

// Puts itself in place as the IAutoSaver and keeps a net count, so a push without its pop, or a
// pop too many, shows as a difference from the starting value.
struct CountingAutoSaver final : InjectObject, DefaultAutoSaver {
    CountingAutoSaver() : InjectObject(true) { DefineAs<IAutoSaver>(this); }

    void PushBlocker() override { ++blockers; }
    void PopBlocker() override { --blockers; }

    int blockers = 0;
};

class Shop : public MenusTest {
protected:
    // The values go straight into pageIndex, so their order has to follow the pages of the Shop
    // mode.
    enum Page { Canvases, Brushes, Palettes };

    WaitablePtr<ShopMenuResult> Open(Page page) {
        const auto visit = menus->BeginShop(Actor(player), Actor(player), ModeId<ShopMenuMode>("Shop"));
        shop.pageIndex = page;
        // The page is written after BeginShop, and this frame lets the menu take it in before the
        // test goes on.
        Step();
        return visit;
    }

    // Bound after the base constructor has started the game. A test that called Begin again would
    // leave it referring to the old game's canvas.
    UI::ShopObjectData& shop = Screen<UI::ShopCanvas>();
};

TEST_F(Shop, BlocksTheAutosaveOnceThroughARestartAndLetsGoWhenCancelled) {
    const CountingAutoSaver saver;
    const int before = saver.blockers;
    // An id with no mode behind it gives a visit that is cancelled at once. It must leave no
    // blocker, or the count below would be before + 2.
    EXPECT_TRUE(menus->BeginShop(Actor(player), Actor(player), ShopMenuModeId(99))->IsCancelled());

    const auto first = Open(Canvases);
    const auto second = Open(Canvases);
    EXPECT_TRUE(first->IsCancelled());
    EXPECT_TRUE(shop.isShowing);
    // The restart cancels the first visit but leaves the screen up, and the two visits together
    // hold one blocker, not two or none.
    EXPECT_EQ(saver.blockers, before + 1);

    second->Cancel();
    Step();
    // A purchase raised after the cancel must reach nobody, so the new career's 50 stays whole.
    shop.onPurchaseItem.Raise();
    EXPECT_FALSE(shop.isShowing);
    EXPECT_EQ(saver.blockers, before);
    EXPECT_EQ(Money(), 50);
}

TEST_F(Shop, SellsForExactlyThePriceAndNeverRunsOutOfCanvases) {
    // 23 pays for two canvases at 8 and leaves 7, one short of a third, so the last of the three
    // purchases is refused.
    SetMoney(2 * 8 + 7);
    const auto visit = Open(Canvases);
    for (int i = 0; i < 3; ++i)
        shop.onPurchaseItem.Raise();

    EXPECT_EQ(Held(player, "Canvases/Landscape"), 1 + 2);
    EXPECT_EQ(Money(), 7);
    EXPECT_FALSE(shop.canAffordItem);

    // Exactly the price must be enough. The money changes with no shop event raised, so the next
    // frame has to notice it.
    SetMoney(8);
    Step();
    EXPECT_TRUE(shop.canAffordItem);

    shop.onClose.Raise();
    Step();
    ASSERT_TRUE(visit->IsSuccessful());
    EXPECT_EQ(visit->Resolve().fameToGain, 0.0f);
}

TEST_F(Shop, BrushesSellOutFromTheEndOfTheListAndEarnFame) {
    SetMoney(1000);
    const auto visit = Open(Brushes);
    ASSERT_EQ(shop.tier1Items.size(), 4u);

    shop.onTier1ItemSelected.Raise(3);
    // The list has four brushes, so index 4 is one past the end and must leave the choice at 3.
    shop.onTier1ItemSelected.Raise(4);
    EXPECT_EQ(shop.previewBrushId, Item("Brushes/Wash"));

    // Two purchases more than there are brushes. Each brush is paid for once, 20 + 30 + 45 + 60 =
    // 155, and the extra two cost nothing.
    for (int i = 0; i < 6; ++i)
        shop.onPurchaseItem.Raise();
    // Choosing from the emptied list must leave the index at -1 and the purchase panel hidden.
    shop.onTier1ItemSelected.Raise(0);

    EXPECT_EQ(Money(), 1000 - 20 - 30 - 45 - 60);
    EXPECT_EQ(Held(player, "Brushes/Crayon"), 1);
    EXPECT_EQ(shop.tier1selectedIndex.index, -1);
    EXPECT_FALSE(shop.showPurchasePanel);

    shop.onClose.Raise();
    Step();
    // Each of the four brushes sold earns 0.02, so the visit brings 0.08.
    EXPECT_FLOAT_EQ(visit->Resolve().fameToGain, 4 * 0.02f);
}

TEST_F(Shop, TheBrushOnOfferPaintsItsOwnSampleFromABlankScrap) {
    const auto visit = Open(Brushes);
    const auto scraps = FindAll<Items::PaintableCanvas>();
    ASSERT_EQ(scraps.size(), 1u);
    const auto painted = [&scraps] {
        const Bitmap paint =
            Graphics::ReadPixels(scraps[0]->GetTextureRead(TextureIdConsts::TextureIdPaintOutputRGBA));
        // Counts pixels with an alpha above 64 of 255, so bare scrap and faint edges are left out.
        return std::ranges::count_if(paint.Pixels(), [](Color32 pixel) { return pixel.a > 64; });
    };

    shop.onTier1ItemSelected.Raise(0);
    // Two seconds for the whole stroke to be painted before it is counted.
    Step(120);
    const auto crayon = painted();
    EXPECT_GT(crayon, 2000) << "the whole wave";

    shop.onTier1ItemSelected.Raise(1);
    Step(3);
    // Three frames in, the new stroke has barely begun. A count of 4000 for the crayon would allow
    // fewer than 1000 here, which paint left over from the crayon would exceed.
    EXPECT_LT(painted(), crayon / 4) << "the pen starts again from a clean scrap";
    Step(120);
    EXPECT_GT(painted(), 300);
    EXPECT_NE(painted(), crayon) << "each brush paints its own stroke";
}

TEST_F(Shop, ABuyerWithoutRoomKeepsTheirMoney) {
    // The mill takes nothing but pigments.
    Of(Prop("Mixer"), "studio/Pockets/MixerOutput").Give({Item("Tokens/Money"), 100});
    const auto visit = menus->BeginShop(Actor(Prop("Mixer")), Actor(player), ModeId<ShopMenuMode>("Shop"));
    shop.pageIndex = Brushes;
    Step();

    // The price is within reach, so it is the lack of room that stops the sale. Money, shelf and
    // fame must then all stay as they were.
    ASSERT_TRUE(shop.canAffordItem);
    shop.onPurchaseItem.Raise();
    shop.onClose.Raise();
    Step();

    EXPECT_EQ(Held(Prop("Mixer"), "Tokens/Money"), 100);
    EXPECT_EQ(shop.tier1Items.size(), 4u);
    EXPECT_EQ(visit->Resolve().fameToGain, 0.0f);
}

TEST_F(Shop, ASoldOutPageShowsNothingToBuyAndTakesNoMoney) {
    IStockpile& stock = Inject::Get<IStockpileDictionary>()->GetStockpile(
        Assets::Load<StockpileIdDefinition>("items/Stockpiles/PalettesId")->Id());
    // The stacks are copied into an array first, because acquiring them changes the stock being
    // walked.
    for (const ItemStack stack : stock.IterateAvailable().ToArray())
        stock.TryAcquire(stack);

    SetMoney(1000);
    const auto visit = Open(Palettes);
    // On an empty page all three indices are out of range, and a purchase is tried after each one.
    for (const int index : {0, -1, 3}) {
        shop.onCanvasOptionSelected.Raise(index);
        shop.onPurchaseItem.Raise();
    }

    EXPECT_TRUE(shop.canvasOptions.empty());
    EXPECT_EQ(shop.selectedCanvas.index, -1);
    EXPECT_FALSE(shop.showPurchasePanel || shop.canAffordItem);
    EXPECT_EQ(Money(), 1000);

    shop.onClose.Raise();
    Step();
    EXPECT_TRUE(visit->IsSuccessful());
}

// The copies stand out of the card towards the eye, which looks at the card's middle: a deep one near a side, as
// the sponge on the top shelf, would be seen off its tile unless it stands on the eye's line through the tile.
TEST_F(Shop, EachWareIsSeenOverTheMiddleOfItsTileOnEveryPage) {
    const auto visit =
        menus->BeginShop(Actor(player), Actor(player), ModeId<ShopMenuMode>("ShopWithTopShelf"));
    GameObject& card = FindAll<UI::ShopCanvas>().at(0)->Owner();
    for (int page = 0; page < 4; ++page) {
        shop.pageIndex = page;
        Step(20);
        int seen = 0;
        for (UI::InventoryItemFlowComponent* tile :
             card.GetComponentsInChildren<UI::InventoryItemFlowComponent>()) {
            auto* picture = dynamic_cast<RectTransform*>(&tile->Owner().FindChild("Picture")->GetTransform());
            ASSERT_TRUE(picture);
            std::optional<Bounds> drawn;
            for (const Renderer* renderer : picture->Owner().GetComponentsInChildren<Renderer>()) {
                // The first renderer sets the box and later ones widen it, so a copy made of
                // several parts is measured as a whole. A tile with no renderer leaves it empty
                // and is passed over.
                if (drawn)
                    drawn->Encapsulate(renderer->WorldBounds());
                else
                    drawn = renderer->WorldBounds();
            }
            if (!drawn)
                continue;

            const Camera& camera = *Canvas::Of(picture->Owner())->EventCamera();
            // The middles of the tile and of the copy go through the same camera, so their
            // distance is in screen pixels, whatever the depth of the copy.
            const Vec3 middle = picture->TransformPoint(Vec3(picture->LocalRect().Center(), 0.0f));
            const Vec2 tileOnScreen(camera.WorldToScreenPoint(middle));
            const Vec2 copyOnScreen(camera.WorldToScreenPoint(drawn->center));
            SCOPED_TRACE(testing::Message() << "page " << page << ", "
                                            << tile->Owner().GetComponentInChildren<Label>()->PlainText());
            EXPECT_LT(glm::distance(copyOnScreen, tileOnScreen), 1.5f)
                << "of " << camera.PixelSize().x << " pixels";
            ++seen;
        }
        // Without this, a page that drew no wares would pass, since tiles without a copy are
        // skipped.
        EXPECT_GT(seen, 0) << "page " << page;
    }
    visit->Cancel();
    Step();
}

/// The purse on the card, read as a player reads it, and touched through the shop's own tiles.
class PurseOnTheCard : public Shop {
protected:
    struct Reading {
        std::string was;
        std::string money;
        Color color; ///< Of both, while a ware is on offer.
    };

    static GameObject& Card() { return FindAll<UI::ShopCanvas>().at(0)->Owner(); }

    static Reading Purse() {
        Label& was = Card().FindChild("Wide/Shop/Header/Purse/Was")->RequireComponent<Label>();
        Label& money = Card().FindChild("Wide/Shop/Header/Purse/Money")->RequireComponent<Label>();
        // An empty label has no colour to be seen, so the two are compared only when there is an
        // earlier sum to show.
        if (!was.PlainText().empty())
            EXPECT_EQ(was.GetColor(), money.GetColor());
        return {was.PlainText(), money.PlainText(), money.GetColor()};
    }

    /// A finger coming onto the shelf's tile, or leaving it.
    static void Point(int tile, bool isEntering = true) {
        const auto tiles = Card().GetComponentsInChildren<UI::InventoryItemFlowComponent>();
        PointerEventData event;
        if (isEntering)
            tiles.at(tile)->OnPointerEnter(event);
        else
            tiles.at(tile)->OnPointerExit(event);
    }

    static Color Named(std::string_view name) { return *ColorTable::Find(name); }
};

TEST_F(PurseOnTheCard, ReadsWhatTheBrushOnOfferOrUnderTheFingerWouldLeave) {
    const auto visit = Open(Brushes);
    const Color loss = Named("accentDeep");
    const std::string arrow = "50 \uFFFC"; // The arrow is an icon, which reads as the object mark.

    // The cases run in order and each starts from the state the last one left. From a purse of 50,
    // the crayon at 20 leaves 30 and the pen at 30 leaves 20; a finger on a tile comes before the
    // brush on offer, which returns once the finger is gone.
    struct {
        const char* what;
        std::function<void()> act;
        Reading expected;
    } const cases[] = {
        {"the crayon on offer", [] {}, {arrow, "30", loss}},
        {"a finger on the mop, which costs more than the purse holds and so would leave nothing to read",
         [] { Point(3); },
         {"", "50", Named("tealDeep")}},
        {"the finger moving on to the pen",
         [] {
             Point(3, false);
             Point(1);
         },
         {arrow, "20", loss}},
        {"the finger gone", [] { Point(1, false); }, {arrow, "30", loss}},
        {"the pen chosen", [this] { shop.onTier1ItemSelected.Raise(1); }, {arrow, "20", loss}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        const Reading purse = Purse();
        EXPECT_EQ(purse.was, c.expected.was);
        EXPECT_EQ(purse.money, c.expected.money);
        EXPECT_EQ(purse.color, c.expected.color);
    }
}

TEST_F(PurseOnTheCard, TakesWhatIsLeftAfterEachPurchaseAndRestsWhenTheShelfIsBare) {
    // The four brushes cost 155, so 160 buys them all and leaves 5.
    SetMoney(20 + 30 + 45 + 60 + 5);
    const auto visit = Open(Brushes);
    Point(2);
    shop.onPurchaseItem.Raise(); // The crayon on offer, not the brush under the finger.

    EXPECT_EQ(Money(), 140);
    EXPECT_EQ(Purse().was, "140 \uFFFC");
    // 140 less the pen's 30. The finger came onto the third tile before the purchase and no longer
    // decides the reading.
    EXPECT_EQ(Purse().money, "110") << "the pen is on offer now";

    // The other three cost 30 + 45 + 60 = 135, which takes 140 down to 5 and empties the shelf.
    for (int i = 0; i < 3; ++i)
        shop.onPurchaseItem.Raise();
    ASSERT_EQ(Money(), 5);
    ASSERT_FALSE(shop.showPurchasePanel);

    const Reading bare = Purse();
    EXPECT_EQ(bare.was, "");
    EXPECT_EQ(bare.money, "5");
    EXPECT_EQ(bare.color, Named("tealDeep"));
}

TEST_F(PurseOnTheCard, ShowsNoDebtForACanvasThatIsTooDearAndSellsNothing) {
    SetMoney(10);
    const auto visit = Open(Canvases);
    ASSERT_TRUE(shop.canAffordItem);
    EXPECT_EQ(Purse().money, "2") << "a landscape is 8";

    shop.onCanvasOptionSelected.Raise(3);
    // Tried although 10 cannot pay 20: neither the sale nor a reading of -10 may come of it.
    shop.onPurchaseItem.Raise();

    EXPECT_FALSE(shop.canAffordItem);
    EXPECT_EQ(Money(), 10);
    const Reading purse = Purse();
    EXPECT_EQ(purse.was, "") << "a round canvas is 20, which the purse cannot go below nothing to pay";
    EXPECT_EQ(purse.money, "10");
    EXPECT_EQ(purse.color, Named("tealDeep"));
}

} // namespace
} // namespace Marovane::Menus
