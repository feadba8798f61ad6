#pragma once

#include "game/contracts/activation/IActivator.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/items/catalog/BetterItemDatabase.h"
#include "game/saving/Marshallable.h"

namespace Marovane::Items {

/// Eligible once a save has been loaded, and for good.
class ItemDatabaseActivationCondition final : public IActivationCondition {
public:
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return false; }
};

/// Provides the catalogue, and makes it part of every save, while it is enabled. It registers its paintings
/// with the paint cache as it makes them, so the cache must be on the career's slot before this is created.
class MonoItemDatabase final : public InjectBehaviour, public IItemDatabase, public IActivateable {
public:
    Ref<ItemDatabaseConfig> databaseConfig;

    static void Describe(TypeBuilder<MonoItemDatabase>& type);

    bool IsUnknown(ItemId itemId) override { return !Database().Find(itemId); }
    bool IsType(ItemId itemId, ItemType itemType) override {
        return Database().GetRecord(itemId).type == itemType;
    }
    Iterator<ItemId> IterateCatalog() override { return Database().IterateCatalog(); }
    bool FinishedLoadedPaintings() override { return false; }

    ISpawnedItem* SpawnItemInstance(ItemId itemId) override;
    /// Throws std::invalid_argument for a plain item.
    ISpawnedPainting* SpawnPaintingInstance(ItemId itemId) override;

    bool IsActivated() const { return isActivated; }
    void Activate() override { isActivated = true; }
    void Deactivate() override {}

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IItemDatabase>(this); }
    void OnCreate() override { itemDatabase = databaseConfig->Create(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { itemDatabase.reset(); }

    ItemData GetRecord(ItemId itemId) override { return Database().GetRecord(itemId); }
    ItemData GenerateRecord(ItemId templateId) override { return Database().GenerateItem(templateId); }

    BetterItemDatabase& Database() const;

    std::unique_ptr<BetterItemDatabase> itemDatabase;
    Saving::MarshalRegistration registration;
    ItemDatabaseActivationCondition activationCondition;
    bool isActivated = false;
};

} // namespace Marovane::Items
