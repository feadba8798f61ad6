/*
 * Tracks one visit from acceptance to its end and keeps the gallery's list of visiting actors in
 * step with it. The token holds the gallery weakly, so a visitor who keeps it does not keep the
 * gallery alive.
 */
#include "game/gallery/visits/GalleryVisitationToken.h"

#include "engine/base/Time.h"

namespace Marovane::Galleries {

GalleryVisitationToken::GalleryVisitationToken(const GalleryContextPtr& gallery, float visitDuration)
    : gallery(gallery), visitDuration(visitDuration) {
    Log::Info("Token Renew");
}

bool GalleryVisitationToken::IsPendingTimeout() const {
    // Occupied at 100 with a duration of 30, the visit is due to end once the time passes 130.
    // This only reports it; the token stays valid.
    return visitDuration > 0.0f && timeoutTime < Time::Now();
}

std::shared_ptr<IGalleryIdleSpotToken> GalleryVisitationToken::QueryIdleSpot() {
    const GalleryContextPtr context = gallery.lock();
    return context && IsOccupied() ? context->spotPoller->ClaimSpot(*actor) : nullptr;
}

void GalleryVisitationToken::Leave() {
    const GalleryContextPtr context = gallery.lock();
    // The exchange comes first, so validity ends even without a gallery, and a second call removes
    // nobody.
    if (std::exchange(isValid, false) && context)
        context->visitingActors->Remove(actor);
}

std::optional<Vec3> GalleryVisitationToken::ShouldTeleport(Vec3 currentPosition) {
    const GalleryContextPtr context = gallery.lock();
    if (!context || !context->teleportationContext)
        return std::nullopt;
    return context->teleportationContext->ShouldTeleport(currentPosition);
}

void GalleryVisitationToken::Occupy(Handle<IActor> visitor) {
    const GalleryContextPtr context = gallery.lock();
    if (!isValid || !context || !visitor)
        return;

    actor = std::move(visitor);
    context->visitingActors->Add(actor);
    timeoutTime = Time::Now() + visitDuration;
}

void GalleryVisitationToken::Invalidate() {
    if (isValid)
        Log::Info("Token Invalidate");
    Leave();
}

} // namespace Marovane::Galleries
