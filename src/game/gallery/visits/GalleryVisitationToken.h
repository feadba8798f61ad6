#pragma once

#include "game/gallery/visits/GalleryContext.h"

namespace Marovane::Galleries {

/// One visit. It is offered to one actor after another, occupied by the first who accepts, and never valid
/// again once either side has ended it.
class GalleryVisitationToken final : public IGalleryVisitationToken {
public:
    /// With a `visitDuration` of 0 or less the visit never runs out.
    GalleryVisitationToken(const GalleryContextPtr& gallery, float visitDuration);

    bool IsValid() const override { return isValid; }
    bool IsPendingTimeout() const override;
    void AddTimeBeforeTimeout(float seconds) override { timeoutTime += seconds; }
    std::shared_ptr<IGalleryIdleSpotToken> QueryIdleSpot() override;
    void Leave() override;
    std::optional<Vec3> ShouldTeleport(Vec3 currentPosition) override;

    // The rest is the gallery's side.

    /// Does nothing if the visitor has left already.
    void Occupy(Handle<IActor> visitor);

    /// A visitor who has vanished cannot say that it has left.
    bool IsOccupied() const { return isValid && IsPresent(actor.Get()); }

    void Invalidate();

private:
    std::weak_ptr<const GalleryContext> gallery;
    float visitDuration;
    float timeoutTime = 0.0f;
    Handle<IActor> actor;
    bool isValid = true;
};

} // namespace Marovane::Galleries
