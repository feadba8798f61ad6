#pragma once

#include "game/menus/ItemLists.h"
#include "game/menus/transfer/InventoryTransferMenu.h"

namespace Marovane::Menus {

/// One page of a transfer menu: it moves one item for each tile that is tapped. The inventories follow every
/// move at once, and take on the order of the tiles when the page is left.
class TransferUIPageFSMState final : public IFSMState {
public:
    TransferUIPageFSMState(InventoryTransferStateData& menu, const InventoryTransferMenuPage& page)
        : menu(menu), screen(menu.ui.Data()), page(page) {}

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    /// The backpack or the toolbox.
    struct Side {
        IInventory* inventory;
        ItemList& tiles;
        Trigger<int>& arrival;
        Event<int>& departure;
    };

    Side Backpack() const;
    Side Toolbox() const;
    bool HasEffects() const;

    void Move(const Side& from, const Side& to, int index);

    InventoryTransferStateData& menu;
    UI::ToolSwappingObjectData& screen;
    const InventoryTransferMenuPage& page;
};

} // namespace Marovane::Menus
