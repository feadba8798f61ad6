#pragma once

#include "game/gallery/visits/GalleryActiveConfig.h"
#include "game/gallery/visits/GallerySlotAccessTokenConfig.h"
#include "game/gallery/visits/GalleryVisitationTokenConfig.h"

namespace Marovane::Galleries {

/// The rules of a gallery.
class GalleryFSMConfig final : public Asset {
public:
    Ref<GalleryVisitationTokenConfig> visitingConfig;
    Ref<GallerySlotAccessTokenConfig> slotConfig;
    Ref<GalleryActiveConfig> activeConfig; ///< May be empty.
    int maxSpots = 0;                      ///< No limit below 1.
    bool debug = false;

    static void Describe(TypeBuilder<GalleryFSMConfig>& type);

    /// The machine is disabled, and must not outlive this asset. Every Enable takes back all tokens and
    /// begins by finding idle spots.
    FSMMachinePtr Create(GalleryContext context) const;
};

} // namespace Marovane::Galleries
