/*
 * Works out who has entered and left a region since its last update. VolumeRegion tests the
 * volumes and remembers who is inside, CompositeRegion merges the changes of several regions, and
 * ComplexRegion joins three volume regions through it, two of them behind filters that pass on
 * only enters or only leaves.
 */
#include "game/world/regions/RegionEvaluators.h"

namespace Marovane::Loitering {

// Volumes are matched by address, and one added twice must be removed twice. Who is inside is left
// as it was, so an entity that no other volume holds is reported as leaving at the next update
// that includes it.
void VolumeRegion::Remove(const IRegionVolume& volume) {
    const auto found = std::ranges::find(volumes, &volume);
    if (found != volumes.end())
        volumes.erase(found);
}

RegionChanges VolumeRegion::Update(std::span<const ITrackable* const> entities) {
    entered.clear();
    exited.clear();

    for (const ITrackable* entity : entities) {
        const ActorId id = entity->Id();
        const bool wasInside = currentlyInside.contains(id);
        // `wasInside` speaks of the whole region, not of this volume, so a portal also keeps an
        // entity that came in through another volume.
        const bool isInside = std::ranges::any_of(
            volumes, [&](const IRegionVolume* volume) { return volume->Contains(*entity, wasInside); });

        if (isInside && !wasInside) {
            currentlyInside.insert(id);
            entered.push_back(id);
        } else if (!isInside && wasInside) {
            currentlyInside.erase(id);
            exited.push_back(id);
        }
    }
    return {entered, exited};
}

CompositeRegion::CompositeRegion(std::vector<IRegion*> regions) : regions(std::move(regions)) {
    constexpr std::size_t usualCount = 64;
    entries.reserve(usualCount);
    temp.reserve(usualCount);
    exits.reserve(usualCount);
}

RegionChanges CompositeRegion::Update(std::span<const ITrackable* const> entities) {
    entries.clear();
    temp.clear();
    exits.clear();

    for (IRegion* region : regions) {
        const RegionChanges changes = region->Update(entities);
        entries.insert(entries.end(), changes.entered.begin(), changes.entered.end());
        exits.insert(exits.end(), changes.exited.begin(), changes.exited.end());
    }

    // Whoever both entered and left is dropped from both lists: first from the enters, remembering each
    // enter, then from the leaves.
    for (auto i = std::ssize(entries) - 1; i >= 0; --i) {
        // Enters are noted even when erased, because the second loop has to find them. Entries {1,
        // 2} with exits {2, 3} end as {1} and {3}. Both loops run backwards, so that an erase does
        // not shift the elements still to be looked at.
        temp.push_back(entries[i]);
        if (std::ranges::find(exits, entries[i]) != exits.end())
            entries.erase(entries.begin() + i);
    }
    for (auto i = std::ssize(exits) - 1; i >= 0; --i) {
        if (std::ranges::find(temp, exits[i]) != temp.end())
            exits.erase(exits.begin() + i);
    }
    return {entries, exits};
}

// These pointers lead to the object's own members, so a copy would point into the original.
// `region` is declared after them and is therefore built last.
ComplexRegion::ComplexRegion(RegionId id) : id(id), region({&enterOnly, &exitOnly, &bothVolumes}) {}

} // namespace Marovane::Loitering
