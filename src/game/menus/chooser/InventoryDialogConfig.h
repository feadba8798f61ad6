#pragma once

#include "engine/base/Routine.h"
#include "engine/scene/assets/Asset.h"
#include "game/contracts/items/ItemStack.h"
#include "game/core/timing/ResultYieldInstruction.h"
#include "game/screens/gallery/FeedScreens.h"

#include <optional>
#include <vector>

namespace Marovane::UI {
class InventoryUI;
}

namespace Marovane::Menus {

/// Shows some stacks and waits for the player to pick one. Dropping it closes the screen.
class InventoryDialogYieldInstruction final : public ResultYieldInstruction<ItemStack>, public Trackable {
public:
    /// The limit counter shows if `max` is above 0.
    InventoryDialogYieldInstruction(std::vector<ItemStack> inventory, int max);
    ~InventoryDialogYieldInstruction() override;

    bool ItemWasSelected() const { return Result().IsValid(); }
    bool WasCancelled() const { return !ItemWasSelected(); }

private:
    void Fill(bool showLimit);
    Routine KeepRefreshed();

    /// The invalid stack while no tile is selected.
    ItemStack Selected() const;
    void Confirm() { CloseWith(Selected()); }
    void Abort() { CloseWith({}); }
    void CloseWith(ItemStack result);

    std::shared_ptr<UI::InventoryUI> ui;
    std::vector<ItemStack> inventory;
    RoutineHandle refreshing;
    std::optional<UI::FeedFold> feedFold;
};

class InventoryDialogConfig final : public Asset {
public:
    std::shared_ptr<InventoryDialogYieldInstruction> Run(std::vector<ItemStack> inventory,
                                                         int max = 0) const {
        return std::make_shared<InventoryDialogYieldInstruction>(std::move(inventory), max);
    }
};

} // namespace Marovane::Menus
