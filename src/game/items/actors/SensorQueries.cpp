/*
 * Picks a random actor from a sensor's gallery slots, leaving out those that hold nothing.
 */
#include "game/items/actors/SensorQueries.h"

#include "game/core/collections/CollectionsExtensions.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Items {

IActor* GetRandomGalleryWithPainting(const IReadOnlySensor& sensor) {
    std::vector<IActor*> candidates;
    for (const Handle<IActor>& slot : sensor.GallerySlots()) {
        // Any item counts, not just a painting. An actor without an inventory counts as empty.
        if (slot && !ActorInventory::IsInventoryEmpty(*slot))
            candidates.push_back(slot.Get());
    }
    return CollectionsExtensions::RandomOrDefault(candidates);
}

} // namespace Marovane::Items
