#pragma once

#include "game/world/regions/ITrackable.h"
#include "game/world/regions/Volumes.h"

namespace Marovane {

/// One piece of a region.
class IRegionVolume : public virtual IReferable {
public:
    struct Created {
        Loitering::BaseVolume volume;
        bool isStatic = false; ///< It is read again only when its region gains or loses a volume.
    };

    /// Tests one entity against the volume as it stands in the scene now.
    virtual bool Contains(const Loitering::ITrackable& entity, bool isAlreadyInside) const = 0;

    /// Without one, the tracker calls Contains for each actor, on the main thread, and only then may a
    /// volume know whether the actor was inside before.
    virtual bool HasJobForm() const { return true; }

    // The form that the tracker tests, for a volume that has one.
    virtual Created CreateVolume() = 0;
    virtual Loitering::BaseVolume UpdateVolume() = 0;
};

} // namespace Marovane
