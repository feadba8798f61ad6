#pragma once

#include "game/core/injection/InjectBehaviour.h"
#include "game/items/inventories/InventoryConfigs.h"
#include "game/items/inventories/Stockpile.h"
#include "game/saving/Marshallable.h"

namespace Marovane::Items {

/// The goods of one shop page. Each item is listed once, since a save finds its count by its id.
class StockpileConfiguration final : public Asset {
public:
    /// The shop inventory that this stockpile replaced, for old saves.
    struct OldInventory {
        Ref<ActorIdDefinition> actor;
        Ref<SubInventoryDefinition> subInventory;
        std::vector<AuthoredStack> items;

        static void Describe(TypeBuilder<OldInventory>& type);
    };

    Ref<StockpileIdDefinition> stockpile;
    std::vector<AuthoredStack> stockpileContent;
    OldInventory oldInventoryStockpile;

    static void Describe(TypeBuilder<StockpileConfiguration>& type);

    StockpileId Id() const { return stockpile->Id(); }
    Stockpile Create() const;
};

class StockpileActorCollection final : public Asset {
public:
    std::vector<Ref<StockpileConfiguration>> stockpiles;

    static void Describe(TypeBuilder<StockpileActorCollection>& type);
};

/// Builds, owns and saves the stockpiles of all shops.
class MonoStockpileDictionary final : public InjectBehaviour,
                                      public IStockpileDictionary,
                                      private IMarshalable {
public:
    Ref<StockpileActorCollection> stockpileActorCollection;

    static void Describe(TypeBuilder<MonoStockpileDictionary>& type);

    IStockpile& GetStockpile(StockpileId id) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IStockpileDictionary>(this); }
    void OnCreate() override;
    void OnDestroy() override { registration.Clear(); }
    void Marshal(IDataObjectMarshaller& marshal) override;

    std::vector<std::pair<StockpileId, Stockpile>> stockpiles; ///< Complete once created, so references hold.
    Saving::MarshalRegistration registration;
};

} // namespace Marovane::Items
