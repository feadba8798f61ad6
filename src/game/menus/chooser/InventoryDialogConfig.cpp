/*
 * Runs one showing of the item-picking screen. The constructor fills the cached InventoryUI,
 * listens to its events, shows it and starts a routine that refreshes the tiles every frame.
 * Confirming, closing and clicking outside all end in CloseWith, which undoes this setup and
 * finishes with the picked stack or an invalid one. Tiles and `inventory` keep the same order, so
 * one index serves both.
 */
#include "game/menus/chooser/InventoryDialogConfig.h"

#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/screens/items/InventoryUI.h"

namespace Marovane::Menus {
namespace {

using Painting::PaintMaterialCache;

/// None for any other item, and for a blank canvas.
std::optional<PaintingData> PictureOf(ItemId item) {
    auto painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(item);
    return painting && !painting->IsTemplateOnly() ? painting : std::nullopt;
}

// An item without a picture never counts as loading, so plain items can be confirmed at once.
bool IsLoading(ItemId item) {
    const auto picture = PictureOf(item);
    return picture && !picture->IsPaintable();
}

void HurryUp(ItemId item) {
    if (!PictureOf(item))
        return;

    // Only a valid answer of "not ready" raises the priority; an invalid one is left alone.
    if (const auto isReady = PaintMaterialCache::IsMaterialReady(item); isReady.IsValid() && !isReady.Data())
        (void)PaintMaterialCache::ReprioritizePendingMaterial(item, PaintMaterialCache::PriorityCritical);
}

} // namespace

InventoryDialogYieldInstruction::InventoryDialogYieldInstruction(std::vector<ItemStack> inventory, int max)
    : ui(UI::InventoryUI::GetCached()), inventory(std::move(inventory)) {
    Fill(max > 0);

    ui->Data().onClickOutside.Add(this, &InventoryDialogYieldInstruction::Abort);
    ui->Data().onClose.Add(this, &InventoryDialogYieldInstruction::Abort);
    ui->Data().onConfirm.Add(this, &InventoryDialogYieldInstruction::Confirm);

    // A bid would stand over the bag's header, and its buttons be cut off by the tiles.
    feedFold.emplace(ui->GetCanvas().Owner());
    ui->Show();
    refreshing = Routines::Start(*this, KeepRefreshed());
}

InventoryDialogYieldInstruction::~InventoryDialogYieldInstruction() {
    // A dialog that already has its result skips this, so CloseWith does not run a second time.
    if (ResultYieldInstruction::KeepWaiting() && ui->HasCanvas())
        Log::Guard([this] { Abort(); });
}

void InventoryDialogYieldInstruction::Fill(bool showLimit) {
    UI::InventoryObjectData& data = ui->Data();
    data.items.clear();
    for (const ItemStack stack : inventory) {
        data.items.push_back(
            {.name = Inject::Get<IItemDatabase>()->GetPlainData(stack.reference).Name(), .itemStack = stack});
        HurryUp(stack.reference);
    }

    // The first tile starts out selected. With an empty inventory index 0 is out of range, and
    // Selected() gives the invalid stack.
    data.selectedItem.index = 0;
    data.showLimitCount = showLimit;
    data.limitCount = 0;
    data.limitMax = 0;
}

Routine InventoryDialogYieldInstruction::KeepRefreshed() {
    while (ui->HasCanvas() && ui->IsShowing()) {
        for (UI::InventoryItemUIData& tile : ui->Data().items)
            tile.isLoading = IsLoading(tile.itemStack.reference);

        // Checked every frame, because the selection may change and a picture may finish loading
        // while the screen is open.
        ui->Data().canConfirm = Selected().IsValid() && !IsLoading(Selected().reference);
        co_await NextFrame();
    }
}

ItemStack InventoryDialogYieldInstruction::Selected() const {
    const int index = ui->Data().selectedItem.index;
    return index >= 0 && index < std::ssize(inventory) ? inventory[index] : ItemStack();
}

void InventoryDialogYieldInstruction::CloseWith(ItemStack result) {
    refreshing.Stop();
    // Every offered stack is marked as viewed, even if the player cancelled.
    for (const ItemStack stack : inventory)
        Inject::Get<IUnviewedCanvasTracker>()->AddToViewed(stack.reference);

    // The handlers go before Hide(), so a close event raised by hiding could not lead back into
    // CloseWith.
    ui->Data().onClickOutside.RemoveAllOf(*this);
    ui->Data().onClose.RemoveAllOf(*this);
    ui->Data().onConfirm.RemoveAllOf(*this);
    ui->Hide();
    feedFold.reset();
    Finish(result);
}

} // namespace Marovane::Menus
