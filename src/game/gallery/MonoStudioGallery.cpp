/*
 * Runs a gallery with a slot for each configured display and decides when a distant actor should
 * be moved closer. Creation builds the state machine, which the enable, update and disable
 * callbacks then use without a null check, so it has to come first. The component also serves the
 * machine as its teleportation context.
 */
#include "game/gallery/MonoStudioGallery.h"

#include "game/gallery/spots/IdlePoints.h"

namespace Marovane::Galleries {

void MonoStudioGallery::Describe(TypeBuilder<MonoStudioGallery>& type) {
    type.Field("mainCharacter", &MonoStudioGallery::mainCharacter);
    type.Field("gallerySlots", &MonoStudioGallery::gallerySlots);
    type.Field("galleryFsmConfig", &MonoStudioGallery::galleryFsmConfig).Required();
    type.Field("actorCollectionRadius", &MonoStudioGallery::actorCollectionRadius);
    type.Field("teleportPoints", &MonoStudioGallery::teleportPoints);
}

void MonoStudioGallery::OnCreate() {
    std::vector<std::shared_ptr<PopupGallerySlot>> slots;
    // Each entry is dereferenced, so the list must not contain an unset handle.
    for (const Handle<Actors::ActorEntity>& display : gallerySlots)
        slots.push_back(std::make_shared<PopupGallerySlot>(*display, mainCharacter));

    const float radius = actorCollectionRadius > 0.0f ? actorCollectionRadius : infinity;
    // The idle points are looked up whenever the lambda is called. It and the teleportation
    // context hold a plain pointer to this component, so they must not be used after it is gone.
    galleryFSM = galleryFsmConfig->Create({
        .spotPoller = std::make_shared<IdleSpotPoller>(
            Owner(), GetTransform(), [this] { return FixedGalleryIdlePoint::GetPoints(Owner()); }),
        .eligibleToVisitActors = std::make_shared<ActorCycler>(GetTransform(), radius),
        .gallerySlots = std::move(slots),
        .teleportationContext = this,
    });
}

std::optional<Vec3> MonoStudioGallery::ShouldTeleport(Vec3 currentPosition) const {
    const Vec3 center = GetTransform().Position();
    std::optional<Vec3> nearest;
    float reach = 0.0f;
    for (const Handle<Transform>& point : teleportPoints) {
        if (!point || !point->Owner().IsActiveInHierarchy())
            continue;

        const Vec3 position = point->Position();
        // Reach ends as the distance from the centre to the farthest active point, while nearest
        // is measured from the current position.
        reach = std::max(reach, glm::distance(position, center));
        if (!nearest || glm::distance(position, currentPosition) < glm::distance(*nearest, currentPosition))
            nearest = position;
    }
    // With points 5 and 8 from the centre, someone at 9 is sent to the point closest to them, and
    // someone at 8 or less stays. Arriving at a point puts them within reach, so they are not sent
    // on again while it stays active. Without active points the result is empty.
    return glm::distance(currentPosition, center) > reach ? nearest : std::nullopt;
}

} // namespace Marovane::Galleries
