/*
 * Turns inventory changes into gains and losses of paintings, and acts on them in two ways. An
 * enabled watcher registers with the Activator; on activation it listens to one pocket of each
 * actor that its subclass names, and replays what the pocket already holds. Items without a
 * picture are dropped before a subclass hears of them. One subclass pairs requests and releases in
 * PaintMaterialCache, the other destroys the material and marks the painting as out of play.
 */
#include "game/easel/loading/PaintingPocketWatchers.h"

#include "game/activation/Activator.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/saving/Marshaller.h"

namespace Marovane::Easel {

using Painting::PaintMaterialCache;

namespace {

/// A blank canvas has no picture to load or to retire.
bool HasPicture(ItemId item) {
    const std::optional painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(item);
    return painting && !painting->IsTemplateOnly();
}

} // namespace

void PaintingPocketWatcher::Describe(TypeBuilder<PaintingPocketWatcher>& type) {
    type.Field("tier", &PaintingPocketWatcher::tier);
    // Activate reads its id without a check, so it has to be set.
    type.Field("subInventory", &PaintingPocketWatcher::subInventory).Required();
}

void PaintingPocketWatcher::OnEnable() {
    Activation::Activator::Register(*this, *this, ActivationOrderIdConsts::OrderMisc);
}

void PaintingPocketWatcher::OnDisable() {
    Activation::Activator::Deregister(*this);
    // The member is emptied before the walk, so a later Activate starts with a fresh list.
    // Inventories that are gone by now are passed over.
    for (const Handle<IMonitoredInventory>& inventory : std::exchange(inventories, {})) {
        if (inventory)
            inventory->RemoveListener(*this);
    }
}

bool PaintingPocketWatcher::IsEligibleForActivation() {
    return Saving::Marshaller::IsLoaded();
}

void PaintingPocketWatcher::Activate() {
    // The actors are asked for once per activation, and one without this pocket is skipped.
    for (const ActorId actor : WatchedActors()) {
        IMonitoredInventory* inventory = Inject::Get<IInventoryDictionary>()->Find(actor, subInventory->Id());
        if (!inventory)
            continue;

        inventories.emplace_back(inventory);
        inventory->AddListener(*this);
        // The replay walks a copy, so a handler may change the pocket meanwhile.
        for (const ItemStack stack : inventory->GetIterator().ToArray())
            OnItemGained(stack);
    }
}

void PaintingPocketWatcher::OnItemGained(ItemStack stack) {
    if (HasPicture(stack.reference))
        OnPaintingGained(stack.reference);
}

void PaintingPocketWatcher::OnItemLost(ItemStack stack) {
    if (HasPicture(stack.reference))
        OnPaintingLost(stack.reference);
}

void PaintingPocketWatcher::OnAllItemsLost(InventoryIterator toBeLost) {
    for (const ItemStack stack : toBeLost)
        OnItemLost(stack);
}

void MonoKeepPaintingsLoaded::Describe(TypeBuilder<MonoKeepPaintingsLoaded>& type) {
    type.Base<PaintingPocketWatcher>();
    type.Field("actors", &MonoKeepPaintingsLoaded::actors);
}

std::vector<ActorId> MonoKeepPaintingsLoaded::WatchedActors() const {
    std::vector<ActorId> ids;
    for (const Ref<ActorDefinition>& actor : actors)
        ids.push_back(actor->Id());

    return ids;
}

void MonoKeepPaintingsLoaded::OnPaintingGained(ItemId painting) {
    loaded.push_back(painting);
    PaintMaterialCache::RequestMaterial(painting, tier);
    PaintMaterialCache::SetKeptOutOfSight(painting, true);
}

void MonoKeepPaintingsLoaded::OnPaintingLost(ItemId painting) {
    // Each gain adds one entry and one request, duplicates included, so a loss takes back one of
    // each. A painting that is not listed was not requested here and is left alone. The tier must
    // be the same at both ends.
    if (const auto found = std::ranges::find(loaded, painting); found != loaded.end()) {
        loaded.erase(found);
        PaintMaterialCache::SetKeptOutOfSight(painting, false);
        PaintMaterialCache::ReleaseMaterial(painting, tier);
    }
}

void MonoClearPaintings::Describe(TypeBuilder<MonoClearPaintings>& type) {
    type.Base<PaintingPocketWatcher>();
    type.Field("blacklist", &MonoClearPaintings::blacklist);
}

std::vector<ActorId> MonoClearPaintings::WatchedActors() const {
    std::vector<ActorId> ids;
    for (const IActor* actor : Inject::Get<IActorDictionary>()->GetIterator()) {
        // Of actors 1, 2 and 3 with 2 on the blacklist, 1 and 3 are watched; an empty blacklist
        // spares nobody.
        if (std::ranges::none_of(blacklist, [&](const auto& spared) { return spared->Id() == actor->Id(); }))
            ids.push_back(actor->Id());
    }

    return ids;
}

void MonoClearPaintings::OnPaintingGained(ItemId item) {
    PaintMaterialCache::DestroyMaterial(item, tier);
    Log::Info("Set out of play: {}", item);

    PaintingData painting = Inject::Get<IItemDatabase>()->GetPaintingData(item);
    painting.SetIsOutOfPlay(true);
    painting.ApplyChanges();
}

} // namespace Marovane::Easel
