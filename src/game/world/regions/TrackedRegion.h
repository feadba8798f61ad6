#pragma once

#include "game/contracts/world/RegionId.h"
#include "game/world/regions/IRegionVolume.h"

#include <vector>

namespace Marovane::Loitering {

/// All the volumes that share a region's id.
class TrackedRegion {
public:
    explicit TrackedRegion(RegionId id) : id(id) {}

    RegionId Id() const { return id; }

    void Add(IRegionVolume& volume);
    void Remove(const IRegionVolume& volume);

    /// Reads the volumes that move, and all of them after an Add or a Remove.
    void Refresh();
    /// Volumes with a job form as of the latest Refresh, the others as they stand now.
    bool Contains(const ITrackable& entity, bool wasInside) const;

private:
    struct Piece {
        Handle<IRegionVolume> source;
        BaseVolume volume;
        bool isStatic = false;
        bool hasJobForm = true;
    };

    RegionId id;
    std::vector<Piece> pieces;
    bool forceRecalc = false;
};

} // namespace Marovane::Loitering
