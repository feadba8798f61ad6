#pragma once

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/IStockpile.h"
#include "game/core/timing/Stopwatch.h"
#include "game/menus/ItemLists.h"
#include "game/menus/studio/StudioEditMenu.h"

namespace Marovane::Menus {

/// One page of the studio menu: it lists what is owned and what is for sale, buys pieces and puts them to use.
/// When another tab is picked it stays for as long as it takes to fade.
class StudioEditPageState final : public MenuState {
public:
    StudioEditPageState(StudioEditStateData& studio, int index)
        : studio(studio), screen(studio.ui.Data()), page(*studio.mode.pages[index]), pageIndex(index) {}

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

    bool HasFadedOut() const;

private:
    void ListPieces();
    void Listen();
    void ShowBoard(bool isWhole);
    void AskToConfirm(bool asks);

    void Select(int index);
    void Buy();
    void TryBuy(UI::InventoryItemUIData& entry);
    void Use();
    void WipeAndApply();
    void Apply();

    bool IsPaintedOn(ItemId item) const;
    IInventory& EquipSlot() const;
    IInventory* Purchased() const { return inventories->Find(studio.studio, IdOf(page.purchasedInventory)); }
    IStockpile& Stock() const { return stockpiles->GetStockpile(IdOf(page.stockpile)); }

    StudioEditStateData& studio;
    UI::StudioEditObjectData& screen;
    const StudioEditPage& page;
    int pageIndex;
    std::optional<Stopwatch> fadeOut;

    InjectReference<IInventoryDictionary> inventories;
    InjectReference<IStockpileDictionary> stockpiles;
    InjectReference<IItemDatabase> itemDatabase;
};

} // namespace Marovane::Menus
