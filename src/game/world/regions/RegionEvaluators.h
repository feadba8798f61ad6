#pragma once

#include "game/contracts/world/RegionId.h"
#include "game/world/regions/IRegionVolume.h"

#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

namespace Marovane::Loitering {

/// Who came into a region and who left it since its last update. Both lists belong to the region, and last
/// until its next update.
struct RegionChanges {
    std::span<const ActorId> entered;
    std::span<const ActorId> exited;
};

/// A region that tests its volumes itself, on the main thread, and so can tell each volume whether an entity
/// was inside before, as a portal needs. Entities that are not in an update keep their state.
class IRegion {
public:
    virtual ~IRegion() = default;

    virtual RegionChanges Update(std::span<const ITrackable* const> entities) = 0;
};

/// Inside while any of its volumes holds the entity. Volumes are held, not owned.
class VolumeRegion final : public IRegion {
public:
    void Add(IRegionVolume& volume) { volumes.push_back(&volume); }
    /// The first occurrence.
    void Remove(const IRegionVolume& volume);

    RegionChanges Update(std::span<const ITrackable* const> entities) override;

private:
    std::vector<IRegionVolume*> volumes;
    std::vector<ActorId> entered;
    std::vector<ActorId> exited;
    std::unordered_set<ActorId> currentlyInside;
};

/// Passes on the enters of another region, and no leaves; it keeps the other's whole state.
class EnterOnlyRegion final : public IRegion {
public:
    explicit EnterOnlyRegion(IRegion& region) : region(region) {}

    RegionChanges Update(std::span<const ITrackable* const> entities) override {
        return {region.Update(entities).entered, {}};
    }

private:
    IRegion& region;
};

/// Passes on the leaves of another region, and no enters.
class ExitOnlyRegion final : public IRegion {
public:
    explicit ExitOnlyRegion(IRegion& region) : region(region) {}

    RegionChanges Update(std::span<const ITrackable* const> entities) override {
        return {{}, region.Update(entities).exited};
    }

private:
    IRegion& region;
};

/// All that its regions report, less whoever both entered and left in the same update: such an entity is
/// reported in neither list. One that entered two of them is reported twice, and being inside one region
/// does not hide a leave from another.
class CompositeRegion final : public IRegion {
public:
    explicit CompositeRegion(std::vector<IRegion*> regions);

    RegionChanges Update(std::span<const ITrackable* const> entities) override;

private:
    std::vector<IRegion*> regions;
    std::vector<ActorId> entries;
    std::vector<ActorId> temp;
    std::vector<ActorId> exits;
};

/// A region of three kinds of volume: those that only let entities in, those that only let them out, and
/// ordinary ones.
class ComplexRegion final : public IRegion {
public:
    explicit ComplexRegion(RegionId id);
    ComplexRegion(const ComplexRegion&) = delete;
    ComplexRegion& operator=(const ComplexRegion&) = delete;

    RegionId Id() const { return id; }

    void AddEntryOnlyVolume(IRegionVolume& volume) { entryVolumes.Add(volume); }
    void RemoveEntryOnlyVolume(const IRegionVolume& volume) { entryVolumes.Remove(volume); }
    void AddExitOnlyVolume(IRegionVolume& volume) { exitVolumes.Add(volume); }
    void RemoveExitOnlyVolume(const IRegionVolume& volume) { exitVolumes.Remove(volume); }
    void AddVolume(IRegionVolume& volume) { bothVolumes.Add(volume); }
    void RemoveVolume(const IRegionVolume& volume) { bothVolumes.Remove(volume); }

    RegionChanges Update(std::span<const ITrackable* const> entities) override {
        return region.Update(entities);
    }

private:
    RegionId id;
    VolumeRegion entryVolumes;
    VolumeRegion exitVolumes;
    VolumeRegion bothVolumes;
    EnterOnlyRegion enterOnly{entryVolumes};
    ExitOnlyRegion exitOnly{exitVolumes};
    CompositeRegion region;
};

} // namespace Marovane::Loitering
