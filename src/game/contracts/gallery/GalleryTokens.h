#pragma once

#include "engine/base/Math.h"
#include "game/contracts/items/ItemId.h"
#include "game/core/IReferable.h"

#include <memory>
#include <optional>

namespace Marovane {

// A gallery hands tokens to its visitors, who may keep them after the gallery has gone.

class IActor;
class IInteractable;

/// Marks the components that are galleries.
class IGallery : public virtual IReferable {};

/// A place to stand about and chat.
class IGalleryIdleSpotToken {
public:
    virtual ~IGalleryIdleSpotToken() = default;

    virtual Vec3 Point() const = 0;

    /// Whoever stands on the neighbouring spot, or null.
    virtual IActor* TryGetNeighbor() const = 0;

    virtual void LeaveSpot() = 0;
};

/// An invitation to visit.
class IGalleryVisitationToken {
public:
    virtual ~IGalleryVisitationToken() = default;

    virtual bool IsValid() const = 0;

    /// The visit has run its time. Leaving is up to the visitor.
    virtual bool IsPendingTimeout() const = 0;
    virtual void AddTimeBeforeTimeout(float seconds) = 0;

    /// Null when no spot is free.
    virtual std::shared_ptr<IGalleryIdleSpotToken> QueryIdleSpot() = 0;

    virtual void Leave() = 0;

    /// Where a visitor who stands there should be moved to before the visit, if anywhere.
    virtual std::optional<Vec3> ShouldTeleport(Vec3 currentPosition) = 0;
};

/// A turn in front of one exhibited painting.
class IGallerySlotAccessToken {
public:
    virtual ~IGallerySlotAccessToken() = default;

    virtual bool IsValid() const = 0;

    /// The display that holds the painting.
    virtual IActor* Actor() const = 0;

    /// Tells the viewer where to stand.
    virtual IInteractable* Interactable() const = 0;

    virtual ItemId Item() const = 0;
    virtual void ReturnToken() = 0;
};

} // namespace Marovane
