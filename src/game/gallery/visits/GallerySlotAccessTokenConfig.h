#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/world/RegionId.h"
#include "game/gallery/visits/GalleryContext.h"

namespace Marovane::Galleries {

/// How a gallery offers each of its paintings to its visitors, one viewer at a time.
class GallerySlotAccessTokenConfig final : public Asset {
public:
    bool debug = false;
    float waitDelay = 3.0f;    ///< Seconds between two viewers.
    float waitVariance = 0.0f; ///< The most that chance adds to them.

    // Paintings are offered only while that actor is in that region. It needs all three.
    bool requireActorInRegion = false;
    Ref<ActorDefinition> requiredActorInRegion;
    Ref<RegionEntry> requiredRegion;

    static void Describe(TypeBuilder<GallerySlotAccessTokenConfig>& type);

    FSMStatePtr Create(const GalleryContext& gallery) const;

private:
    bool IsRequiredActorThere() const;
};

} // namespace Marovane::Galleries
