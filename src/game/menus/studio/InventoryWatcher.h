#pragma once

#include "engine/scene/Component.h"
#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/InventoryDefinitions.h"

namespace Marovane::Menus {

/// Listens, while it is enabled, to one inventory of the actor on its object. What is there already counts as
/// gained.
class InventoryWatcher : public Component, public IInventoryChangeListerner {
public:
    void OnItemLost(ItemStack) final { OnAnyItemLost(); }
    void OnAllItemsLost(InventoryIterator) final { OnAnyItemLost(); }

protected:
    /// Null when there is none to watch.
    virtual IMonitoredInventory* FindWatched() const = 0;
    virtual void OnAnyItemLost() = 0;

    /// Each is null when the actor has no such inventory.
    IMonitoredInventory* FindMainInventory() const;
    IMonitoredInventory* FindPocket(const Ref<SubInventoryDefinition>& pocket) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<IMonitoredInventory> watched;
};

} // namespace Marovane::Menus
