/*
 * Requests the materials of the paintings in the configured inventories ahead of time, and gives
 * them back on release. Create hands the configured sources to a loader; Preload finds an
 * inventory for each and requests its paintings, noting every request, and Release works from
 * those notes rather than from the inventories, which may have changed since.
 */
#include "game/easel/loading/PaintingPreloading.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"
#include "game/painting/PaintMaterialCache.h"

namespace Marovane::Easel {

using Painting::PaintMaterialCache;

namespace {

class PaintingPreloader final : public IPreloadLoader {
public:
    explicit PaintingPreloader(std::vector<PaintingPreloading::ActorInventory> sources)
        : sources(std::move(sources)) {}

    void Preload() override {
        for (const auto& source : sources) {
            const ActorId actor = source.actor->Id();
            const IInventory* inventory =
                source.inventory ? inventories->Find(actor, source.inventory->Id()) : nullptr;
            // An actor without the wanted pocket falls back to the main inventory, and one without
            // either is skipped.
            if (!inventory)
                inventory = inventories->Find(actor);
            if (inventory)
                Request(*inventory, source.tier);
        }
    }

    void Release() override {
        // Taking the list out first leaves it empty, so a second Release gives nothing back twice.
        for (const auto& [item, tier] : std::exchange(preloaded, {}))
            PaintMaterialCache::ReleaseMaterial(item, tier);
    }

private:
    void Request(const IInventory& inventory, CacheTier tier) {
        for (const ItemStack stack : inventory.GetIterator()) {
            if (Inject::Get<IItemDatabase>()->IsPainting(stack.reference)) {
                // The tier is noted with the item, as sources may differ in it and the release
                // must match the request. An item found twice is requested, and later released,
                // twice.
                preloaded.emplace_back(stack.reference, tier);
                PaintMaterialCache::RequestMaterial(stack.reference, tier);
            }
        }
    }

    std::vector<PaintingPreloading::ActorInventory> sources;
    std::vector<std::pair<ItemId, CacheTier>> preloaded;
    InjectReference<IInventoryDictionary> inventories;
};

} // namespace

void PaintingPreloading::ActorInventory::Describe(TypeBuilder<ActorInventory>& type) {
    type.Field("actor", &ActorInventory::actor).Required();
    // Not required, since none means the main inventory.
    type.Field("inventory", &ActorInventory::inventory);
    type.Field("tier", &ActorInventory::tier);
}

void PaintingPreloading::Describe(TypeBuilder<PaintingPreloading>& type) {
    type.Field("preloadItemsIn", &PaintingPreloading::preloadItemsIn);
}

std::unique_ptr<IPreloadLoader> PaintingPreloading::Create() const {
    // The loader gets its own copy of the sources, and does not depend on these settings
    // afterwards.
    return std::make_unique<PaintingPreloader>(preloadItemsIn);
}

} // namespace Marovane::Easel
