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
    /// As of the latest Refresh.
    bool Contains(Vec3 point) const;

private:
    struct Piece {
        Handle<IRegionVolume> source;
        BaseVolume volume;
        bool isStatic = false;
    };

    RegionId id;
    std::vector<Piece> pieces;
    bool forceRecalc = false;
};

} // namespace Marovane::Loitering
