/*
 * Runs one tab of the studio menu. Enter merges owned pieces and pieces for sale into one list and
 * subscribes to the screen's events; Select, Buy and Use then answer the player until Exit
 * unsubscribes. The price tells the two kinds apart: above zero is for sale, zero or less can be
 * used. Using a piece puts it into the target actor's slot, with a question first if the piece in
 * there has been painted on.
 */
#include "game/menus/studio/StudioEditPageState.h"

#include "engine/graphics/Graphics.h"
#include "game/painting/PaintMaterialCache.h"

namespace Marovane::Menus {
namespace {

constexpr float FadeSeconds = 0.25f;

void Wipe(PaintingData painting) {
    // IsPaintedOn looks at both the stamps and the time, so both must go, or the wallpaper would
    // still count as painted.
    painting.OverwriteInputStream(MakePaintStream({}));
    painting.OverwriteStampData(MakeStampData({}));
    painting.timeSpent = 0.0f;

    for (const TextureId id :
         {TextureIdConsts::TextureIdPaintOutputRGBA, TextureIdConsts::TextureIdPaintOutputFW}) {
        if (const auto map = painting.Material() ? painting.Material()->GetWrite(id) : nullptr)
            Graphics::Clear(map, {0.0f, 0.0f, 0.0f, 0.0f});
    }

    painting.ApplyChanges();
    // Both cached tiers are dropped, so that neither can bring the old picture back.
    for (const CacheTier tier : {CacheTier::Full, CacheTier::Low})
        Painting::PaintMaterialCache::DestroyMaterial(painting.Reference(), tier);
}

void Play(const Ref<PlayableAudio>& sound) {
    if (sound)
        sound->PlayOneShot();
}

} // namespace

void StudioEditPageState::Enter() {
    fadeOut.reset();
    screen.isShowing = true;
    screen.changePage = false;
    screen.isWallpaperMenu = page.IsWallpaper();
    screen.shopHeaderTitle = page.title;
    ShowBoard(!page.IsWallpaper());

    ListPieces();
    Listen();
}

void StudioEditPageState::ListPieces() {
    const IInventory* purchased = Purchased();
    screen.items = ListOwned(purchased ? purchased->GetIterator() : InventoryIterator());
    std::ranges::copy(ListForSale(Stock().IterateAvailable()), std::back_inserter(screen.items));
    // The sort is stable, so at the same price owned pieces stay ahead of those for sale.
    std::ranges::stable_sort(screen.items, {}, &UI::InventoryItemUIData::price);

    const std::vector<ItemStack> inUse = EquipSlot().GetIterator().ToArray();
    // The piece in use is preferred, or with an empty slot the one last chosen. If the list lacks
    // it, row 0 is highlighted; an empty list leaves a blank entry.
    const ItemId preferred = (inUse.empty() ? screen.selectedItemEntry.itemStack : inUse.front()).reference;
    const int found = IndexOfItem(screen.items, preferred);
    const int highlighted = HasIndex(screen.items, found) ? found : 0;

    screen.selectedItem.index = highlighted;
    screen.selectedItemEntry = screen.items.empty() ? UI::InventoryItemUIData() : screen.items[highlighted];
    Select(highlighted);
}

void StudioEditPageState::Listen() {
    screen.onItemSelected.Add(this, &StudioEditPageState::Select);
    screen.onBuy.Add(this, &StudioEditPageState::Buy);
    screen.onUse.Add(this, &StudioEditPageState::Use);
    if (!page.IsWallpaper())
        return;

    screen.onEdit.Add(this, [this] { studio.triggerEditItem->Set(); });
    screen.onNewWallpaper.Add(this, [this] { ShowBoard(true); });
    screen.onCloseBottomBoard.Add(this, [this] { ShowBoard(false); });
    screen.onConfirmWallpaper.Add(this, &StudioEditPageState::WipeAndApply);
    screen.onCancelWallpaper.Add(this, [this] { AskToConfirm(false); });
}

void StudioEditPageState::Update(float) {
    // A fade that has begun is not called off. Going from tab 0 to 1 and back within the 0.25
    // seconds still fades page 0 out, after which it is entered afresh.
    if (fadeOut || screen.currentPage == pageIndex)
        return;

    fadeOut = Stopwatch::Create();
    screen.changePage = true;
    ShowBoard(true);
}

bool StudioEditPageState::HasFadedOut() const {
    return fadeOut && fadeOut->Elapsed() > FadeSeconds;
}

void StudioEditPageState::Exit() {
    screen.onItemSelected.RemoveAllOf(*this);
    for (Event<>* event : {&screen.onBuy, &screen.onUse, &screen.onEdit, &screen.onNewWallpaper,
                           &screen.onCloseBottomBoard, &screen.onConfirmWallpaper, &screen.onCancelWallpaper})
        event->RemoveAllOf(*this);

    screen.isShowing = false;
}

void StudioEditPageState::ShowBoard(bool isWhole) {
    screen.showConfirm = false;
    screen.showPartial = !isWhole;
    screen.navigableItemMenu = isWhole;
}

void StudioEditPageState::AskToConfirm(bool asks) {
    screen.showConfirm = asks;
    screen.navigableItemMenu = !asks;
}

void StudioEditPageState::Select(int index) {
    const bool hasEntry = HasIndex(screen.items, index);
    const UI::InventoryItemUIData entry = hasEntry ? screen.items[index] : UI::InventoryItemUIData();
    const ItemId item = entry.itemStack.reference;

    // The money is refreshed first because it is compared with the price below; 50 is enough for a
    // price of 50.
    studio.ShowMoney();
    screen.showConfirm = false;
    screen.shopSelectedItemName = entry.name;
    screen.canAffordSelectedItem = screen.money >= entry.price;
    screen.showBuyActions = hasEntry && entry.price > 0;
    screen.showUseActions = hasEntry && entry.price <= 0;

    // A wallpaper that has been painted on can be hung afresh.
    screen.isCurrentlyUsedItem =
        screen.showUseActions && EquipSlot().GetIterator().Count(item) > 0 && !IsPaintedOn(item);
}

void StudioEditPageState::Buy() {
    const int index = screen.selectedItem.index;
    if (HasIndex(screen.items, index) && screen.items[index].price > 0)
        TryBuy(screen.items[index]);

    Select(index);
}

void StudioEditPageState::TryBuy(UI::InventoryItemUIData& entry) {
    IInventory* purchased = Purchased();
    IInventory* bag = inventories->Find(studio.player);
    const ItemStack cost(page.currencyItem->Reference(), entry.price);
    if (!purchased || !bag || bag->GetIterator().Count(cost.reference) < cost.count)
        return;

    // One price buys all that is left, as far as there is room for it.
    const ItemId item = entry.itemStack.reference;
    // With 5 left and room for 3, this buys 3 at the full price.
    const ItemStack bought(item, std::min(entry.itemStack.count, purchased->RoomFor(item)));
    // Acquiring from the stock is the last check that can refuse, so nothing is paid until it
    // succeeds.
    if (bought.count < 1 || !Stock().TryAcquire(bought))
        return;

    bag->Take(cost);
    purchased->Give(bought);
    // The row changes in place and is not sorted again, so the selected index still points at it
    // and Buy can offer it for use.
    entry.itemStack = bought;
    entry.price = 0;
    Play(page.buyAudio);
}

void StudioEditPageState::Use() {
    const int index = screen.selectedItem.index;
    if (!HasIndex(screen.items, index) || screen.items[index].price > 0)
        return;

    const auto isPaintedOn = [this](ItemStack stack) { return IsPaintedOn(stack.reference); };
    // The piece in the slot decides here, not the chosen one, because its painting is what would
    // be wiped.
    if (std::ranges::any_of(EquipSlot().GetIterator().ToArray(), isPaintedOn))
        AskToConfirm(true);
    else
        Apply();
}

void StudioEditPageState::WipeAndApply() {
    if (!screen.showConfirm)
        return;

    AskToConfirm(false);
    // The wipe has to come before Apply, which empties the slot that this loop reads.
    for (const ItemStack stack : EquipSlot().GetIterator()) {
        if (const auto painting = itemDatabase->TryGetPaintingData(stack.reference))
            Wipe(*painting);
    }

    Apply();
}

void StudioEditPageState::Apply() {
    const int index = screen.selectedItem.index;
    screen.selectedItemEntry = screen.items.at(index);

    // Emptied first, so that the new piece replaces the old one instead of joining it. Nothing is
    // taken from the purchased inventory, so the piece still counts as owned.
    EquipSlot().Clear();
    EquipSlot().Give(screen.selectedItemEntry.itemStack);
    Play(page.useAudio);
    Select(index);
}

bool StudioEditPageState::IsPaintedOn(ItemId item) const {
    const auto painting = itemDatabase->TryGetPaintingData(item);

    // A sitting that was left, not finished, adds its strokes but no time.
    return painting && (painting->timeSpent > 0.0f || !StampsOf(painting->stampData).empty());
}

IInventory& StudioEditPageState::EquipSlot() const {
    IInventory* slot = inventories->Find(IdOf(page.targetActor), IdOf(page.equipSlot));
    return slot ? *slot : NullInventory::Constant();
}

} // namespace Marovane::Menus
