#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/world/RegionId.h"
#include "game/gallery/visits/GalleryContext.h"

namespace Marovane::Galleries {

/// How a gallery invites people. It only ever asks: it moves nobody, and sends nobody home.
class GalleryVisitationTokenConfig final : public Asset {
public:
    int maxVisitors = 4;             ///< And no more than there are idle spots.
    float baseVisitDuration = 30.0f; ///< Seconds; 0 for no end.
    float visitCooldown = 0.0f;      ///< Seconds between two invitations, declined ones included.
    bool debug = false;

    // When the gallery is open to visits. As it closes, every visitor loses its token.
    bool activeOnlyIfAnySlotFilled = false;
    bool requireActorInRegion = false;
    Ref<ActorDefinition> requiredActor;
    Ref<RegionEntry> inRegion;

    static void Describe(TypeBuilder<GalleryVisitationTokenConfig>& type);

    FSMStatePtr CreateFSM(const GalleryContextPtr& gallery) const;

private:
    bool IsEligibleToVisit(const GalleryContext& gallery) const;
};

} // namespace Marovane::Galleries
