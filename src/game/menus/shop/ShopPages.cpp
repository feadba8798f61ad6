/*
 * Drives the pages of a shop: fills a list from the page's stockpile, follows selection and
 * pointer, and sells the selected ware. A shared base does this work through a shelf, the set of
 * screen fields and events that a page uses, and two subclasses add what differs between brushes
 * and other goods. A purchase checks the money, then room and stock, moves money and ware, updates
 * the purse, tells the buyer and lists the stock again. Selecting refreshes the details, the price
 * and the purse together.
 */
#include "game/menus/shop/ShopPages.h"

#include "game/contracts/achievements/AchievementEntry.h"
#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/IStockpile.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/menus/ItemLists.h"

namespace Marovane::Menus {
namespace {

/// The screen has one list for tiered pages and another for the rest.
struct Shelf {
    // References into the screen's data, so copying a shelf copies no list: every copy writes to
    // the same screen.
    ItemList& tiles;
    UI::SelectedIndexData& selection;
    Event<int>& onSelected;
    Event<int>& onPointed;
};

// Subclasses that override Enter or Exit must call the base versions, which add and remove the
// listeners and fill the list.
class ShopPageState : public MenuState {
public:
    ShopPageState(ShopMenuStateData& shop, const ShopMenuPage& page, Shelf shelf)
        : shop(shop), screen(shop.ui.Data()), page(page), shelf(shelf) {}

    void Enter() override {
        shelf.onSelected.Add(this, [this](int index) { OnSelected(index); });
        shelf.onPointed.Add(this, [this](int index) { OnPointed(index); });
        screen.onPurchaseItem.Add(this, [this] { Purchase(); });
        Restock(0);
    }

    void Exit() override {
        shelf.onSelected.RemoveAllOf(*this);
        shelf.onPointed.RemoveAllOf(*this);
        screen.onPurchaseItem.RemoveAllOf(*this);
    }

protected:
    virtual void OnSelected(int index) = 0;
    virtual void OnShown(ItemId) {}
    virtual void OnBought() {}

    const ItemList& Tiles() const { return shelf.tiles; }

    /// The nearest entry, or none in an empty list.
    void Select(int index) {
        // In a list of three, 5 becomes 2 and -4 becomes 0. In an empty list the upper bound is
        // -1, which stands for no selection.
        indexSelected = std::min(std::max(index, 0), static_cast<int>(shelf.tiles.size()) - 1);
        shelf.selection.index = indexSelected;

        const bool hasEntry = indexSelected >= 0;
        const PlainItemData item = hasEntry ? itemDatabase->GetPlainData(SelectedItem()) : PlainItemData();
        screen.itemTitle = hasEntry ? item.Name() : NullString::Constant();
        screen.itemDescription = hasEntry ? item.StoreDescription() : NullString::Constant();
        // Must be set before CanAfford is called below, as that compares the money with the
        // screen's price.
        screen.price = item.BaseCost();
        screen.showPurchasePanel = hasEntry;
        screen.canAffordItem = CanAfford();
        // With no entry this passes the id of an empty item, so a brush page doesn't go on
        // previewing a ware that is gone.
        OnShown(item.Reference());
        OfferInPurse();
    }

    // The bag is tested separately because Money gives 0 without one, which would be enough for a
    // ware that costs nothing. TrySell relies on this test when it dereferences the bag.
    bool CanAfford() const { return indexSelected >= 0 && shop.Bag() && shop.Money() >= screen.price; }

    ShopMenuStateData& shop;
    UI::ShopObjectData& screen;

private:
    IStockpile& Stock() const { return stockpiles->GetStockpile(IdOf(page.stockpile)); }
    ItemId SelectedItem() const { return shelf.tiles[indexSelected].itemStack.reference; }

    bool SellsOut() const {
        return page.pageStyle == ItemPageStyle::Brush || page.pageStyle == ItemPageStyle::Palette;
    }

    void Restock(int indexToSelect) {
        shelf.tiles = ListForSale(Stock().IterateAvailable());
        // The new list may hold another ware at the same place, so the old pointer index is
        // dropped before Select refreshes the purse.
        pointed = -1;
        Select(indexToSelect);
    }

    void OnPointed(int index) {
        // An index outside the list means that no tile is pointed at, and the purse falls back to
        // the selection.
        pointed = HasIndex(shelf.tiles, index) ? index : -1;
        OfferInPurse();
    }

    /// The purse shows what buying the tile under the pointer would leave, or else the selected one.
    void OfferInPurse() {
        // With tile 2 selected and tile 0 under the pointer, the purse shows the price of tile 0;
        // once the pointer leaves, that of tile 2 again.
        const int tile = pointed >= 0 ? pointed : indexSelected;
        if (tile >= 0)
            shop.purse.Offer(shelf.tiles[tile].price);
        else
            shop.purse.Withdraw();
    }

    void Purchase() {
        // Tested again at the moment of buying, since the money may have changed since the ware
        // was selected.
        screen.canAffordItem = CanAfford();
        if (!screen.canAffordItem)
            return;

        // Copied before Restock, which replaces the list and may move the selection to another
        // ware.
        const ItemStack bought(SelectedItem());
        if (!TrySell(bought))
            return;

        // The purse takes the new sum before Restock, whose Select makes the next offer from it.
        shop.purse.Settle(shop.Money());
        OnBought();
        shop.actor->SendMessage(
            GainItemsMessage{.itemsToGain = bought, .fancyFlair = true, .shopFlair = true});
        // If the ware has sold out and left the list, the same index now selects the one that
        // followed it, or the new last one.
        Restock(indexSelected);
    }

    /// Changes nothing unless it succeeds.
    bool TrySell(ItemStack stack) const {
        IInventory& bag = *shop.Bag();
        // Room is checked before the stockpile is touched, as nothing here would return an
        // acquired ware. Both steps that can refuse come before the bag changes.
        if (bag.RoomFor(stack.reference) < stack.count)
            return false;

        if (SellsOut() && !Stock().TryAcquire(stack)) {
            Log::Error("Attempted purchase failed, insufficient items in stockpile");
            return false;
        }

        bag.Take({shop.mode.moneyItem->Reference(), screen.price});
        bag.Give(stack);
        return true;
    }

    const ShopMenuPage& page;
    Shelf shelf;
    int indexSelected = -1;
    int pointed = -1; ///< The tile under the pointer.

    InjectReference<IStockpileDictionary> stockpiles;
    InjectReference<IItemDatabase> itemDatabase;
};

class ShopMenuPageNonTieredState final : public ShopPageState {
public:
    using ShopPageState::ShopPageState;

    void Enter() override {
        screen.pageDisplayMode = 0;
        screen.showQuantityToBuySwapper = true;
        // This page doesn't override OnShown, so a brush previewed on an earlier page would
        // otherwise stay set.
        screen.previewBrushId = {};
        ShopPageState::Enter();
    }

    // Keeps the purchase button in step with money that changes while the page is open, without a
    // new selection.
    void Update(float) override { screen.canAffordItem = CanAfford(); }

    void Exit() override {
        screen.showQuantityToBuySwapper = false;
        ShopPageState::Exit();
    }

private:
    void OnSelected(int index) override { Select(index); }
};

class ShopMenuPageTieredState final : public ShopPageState {
public:
    using ShopPageState::ShopPageState;

    void Enter() override {
        screen.pageDisplayMode = 1;
        screen.showBrushPreview = true;
        ShopPageState::Enter();
    }

    void Exit() override {
        screen.showBrushPreview = false;
        ShopPageState::Exit();
    }

private:
    void OnSelected(int index) override {
        // An index outside the list is ignored here and the selection stays, where the other kind
        // of page moves to the nearest entry.
        if (HasIndex(Tiles(), index))
            Select(index);
    }

    void OnShown(ItemId item) override { screen.previewBrushId = item; }

    void OnBought() override {
        if (shop.mode.buyBrushTrigger)
            shop.mode.buyBrushTrigger->Trigger();

        // Added up for the whole visit and handed over when the shop closes: three brushes at the
        // default 0.005 make 0.015.
        shop.fameToGain += shop.mode.tier1FameGain;
    }
};

} // namespace

FSMStatePtr CreateShopPageState(ShopMenuStateData& shop, const ShopMenuPage& page) {
    UI::ShopObjectData& screen = shop.ui.Data();
    // Only brushes get the tiered state. Palettes sell out as brushes do, but use the plain list
    // and earn no fame.
    if (page.pageStyle == ItemPageStyle::Brush) {
        const Shelf brushes{screen.tier1Items, screen.tier1selectedIndex, screen.onTier1ItemSelected,
                            screen.onTier1ItemPointed};
        return std::make_shared<ShopMenuPageTieredState>(shop, page, brushes);
    }

    const Shelf goods{screen.canvasOptions, screen.selectedCanvas, screen.onCanvasOptionSelected,
                      screen.onCanvasOptionPointed};
    return std::make_shared<ShopMenuPageNonTieredState>(shop, page, goods);
}

} // namespace Marovane::Menus
