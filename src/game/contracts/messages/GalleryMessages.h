#pragma once

#include "game/contracts/gallery/GalleryTokens.h"

namespace Marovane {

struct AdvertiseGalleryMessageReply {
    bool acceptedEntry = false;
};

/// An invitation to visit a gallery, answered by the actor's behaviour graph.
struct AdvertiseGalleryMessage {
    using Reply = AdvertiseGalleryMessageReply;

    std::shared_ptr<IGalleryVisitationToken> visitationToken;
};

struct AdvertiseGallerySlotMessageReply {
    bool acceptedAdvertisement = false;
};

/// An offer to view one painting, answered by the actor's behaviour graph.
struct AdvertiseGallerySlotMessage {
    using Reply = AdvertiseGallerySlotMessageReply;

    std::shared_ptr<IGallerySlotAccessToken> token;
};

struct ChatterMessageReply {};

/// Chat with whoever stands nearby.
struct ChatterMessage {
    using Reply = ChatterMessageReply;

    std::shared_ptr<IGalleryIdleSpotToken> idleSpotToken;
};

} // namespace Marovane
