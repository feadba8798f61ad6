#pragma once

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/items/inventories/MonitoredInventory.h"
#include "game/saving/Marshallable.h"

namespace Marovane::Items {

class ActorInventoryConfig;
class InventoryConfig;
class InventoryConfigCollection;

/// Builds, owns and saves the inventories of all actors. A load replaces the starting items wherever the save
/// has something to say.
class MonoInventoryDictionary final : public InjectBehaviour,
                                      public IInventoryDictionary,
                                      public IMarshalable {
public:
    Ref<InventoryConfigCollection> inventoryCollection;

    static void Describe(TypeBuilder<MonoInventoryDictionary>& type);

    IMonitoredInventory* Find(ActorId actorId, SubInventoryId inventoryId) override;
    IMonitoredInventory* Find(ActorId actorId) override;

private:
    struct SubInventory {
        SubInventoryId id;
        std::unique_ptr<MonitoredInventory> inventory;
    };

    struct Holder {
        ActorId id;
        std::vector<SubInventory> subInventories;
        std::unique_ptr<MonitoredInventory> main;
    };

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IInventoryDictionary>(this); }
    void OnCreate() override;
    void OnDestroy() override { registration.Clear(); }
    void Marshal(IDataObjectMarshaller& marshal) override;

    void CreateInventories(ActorId actorId, const InventoryConfig& config);
    void AddStartingItems(ActorId actorId, const ActorInventoryConfig& config);
    Holder* FindHolder(ActorId actorId);

    std::vector<Holder> holders; ///< In the order of the collection, which is that of the save.
    Saving::MarshalRegistration registration;
};

} // namespace Marovane::Items
