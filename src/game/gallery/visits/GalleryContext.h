#pragma once

#include "game/gallery/spots/IdleSpotPoller.h"
#include "game/gallery/visits/ActorCyclers.h"
#include "game/gallery/visits/PopupGallerySlot.h"

namespace Marovane::Galleries {

class IGalleryTeleportationContext : public virtual IReferable {
public:
    /// Where a visitor who stands there should appear, if it is too far to walk.
    virtual std::optional<Vec3> ShouldTeleport(Vec3 currentPosition) const = 0;
};

/// What the states of one gallery share. Tokens outlive it, so they hold it weakly.
struct GalleryContext {
    std::shared_ptr<IdleSpotPoller> spotPoller;
    std::shared_ptr<IActorCycler> eligibleToVisitActors;
    std::vector<std::shared_ptr<PopupGallerySlot>> gallerySlots;
    Handle<IGalleryTeleportationContext> teleportationContext{}; ///< Without one, everyone walks.
    std::shared_ptr<VisitingActors> visitingActors = std::make_shared<VisitingActors>();
};

using GalleryContextPtr = std::shared_ptr<const GalleryContext>;

} // namespace Marovane::Galleries
