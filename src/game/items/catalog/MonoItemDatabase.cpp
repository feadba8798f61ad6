/*
 * Ties the item database to the life of a scene component and spawns items from it. Enabling
 * registers the database for saving and the component for activation, which may go ahead only once
 * the save is loaded; disabling takes both back. Spawning chooses the painting or the plain path
 * by item id and leaves the rest to the prefab in the item's data.
 */
#include "game/items/catalog/MonoItemDatabase.h"

#include "game/activation/Activator.h"
#include "game/saving/Marshaller.h"

namespace Marovane::Items {

bool ItemDatabaseActivationCondition::IsEligibleForActivation() {
    return Saving::Marshaller::IsLoaded();
}

void MonoItemDatabase::Describe(TypeBuilder<MonoItemDatabase>& type) {
    type.Field("databaseConfig", &MonoItemDatabase::databaseConfig).Required();
}

ISpawnedItem* MonoItemDatabase::SpawnItemInstance(ItemId itemId) {
    if (IsPainting(itemId))
        return SpawnPaintingInstance(itemId);

    const PlainItemData data = GetPlainData(itemId);
    return data.Prefab()->SpawnItemInstance(itemId, data);
}

ISpawnedPainting* MonoItemDatabase::SpawnPaintingInstance(ItemId itemId) {
    // SpawnItemInstance has already checked this, but callers can also come here directly with the
    // id of a plain item.
    if (!IsPainting(itemId)) {
        throw std::invalid_argument(fmt::format(
            "Unable to spawn item ({}) ({}):ISpawnedPainting|PlainItemData", itemId, ItemType::Plain()));
    }

    const PaintingData data = GetPaintingData(itemId);
    return data.Prefab()->SpawnPaintingInstance(itemId, data);
}

void MonoItemDatabase::OnEnable() {
    // Database() throws if there is no catalogue yet, so it has to be built before this component
    // is enabled.
    registration.Register({MarshalUtil::TypeSystems, MarshalUtil::IdItemDatabase}, Database());
    InjectBehaviour::OnEnable();
    Activation::Activator::Register(*this, activationCondition, ActivationOrderIdConsts::OrderSystems);
}

void MonoItemDatabase::OnDisable() {
    InjectBehaviour::OnDisable();
    Activation::Activator::Deregister(*this);
    registration.Clear();
}

BetterItemDatabase& MonoItemDatabase::Database() const {
    if (!itemDatabase)
        throw std::logic_error("The catalogue has not been built");
    return *itemDatabase;
}

} // namespace Marovane::Items
