/*
 * Supplies the places where a gallery's visitors may stand, and the areas that narrow them down.
 * Fixed points are looked up in the hierarchy on each request, while popup points keep themselves
 * in a global list from creation to destruction and are moved onto walkable ground when asked for.
 * Areas are converted into the space of a given root, and hold only for points in that same space.
 */
#include "game/gallery/spots/IdlePoints.h"

#include "engine/base/Global.h"
#include "engine/navigation/Navigation.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Galleries {

namespace {

struct PopupIdlePoints {
    std::vector<const PopupGalleryIdlePoint*> all;
};

} // namespace

std::vector<Vec3> FixedGalleryIdlePoint::GetPoints(GameObject& root) {
    std::vector<Vec3> points;
    for (const auto* point : root.GetComponentsInChildren<FixedGalleryIdlePoint>(Inactive::Include))
        points.push_back(point->GetTransform().Position());
    return points;
}

std::vector<Vec3> PopupGalleryIdlePoint::GetPoints() {
    constexpr float reachToGround = 0.4f;

    std::vector<Vec3> points;
    for (const PopupGalleryIdlePoint* point : Global<PopupIdlePoints>().all) {
        if (const auto ground = Navigation::SamplePosition(point->GetTransform().Position(), reachToGround))
            points.push_back(*ground);
    }
    return points;
}

void PopupGalleryIdlePoint::OnCreate() {
    Global<PopupIdlePoints>().all.push_back(this);
}

// The list holds raw pointers, so a point must leave it before it is gone.
void PopupGalleryIdlePoint::OnDestroy() {
    std::erase(Global<PopupIdlePoints>().all, this);
}

void IdlePointAreaComponent::Describe(TypeBuilder<IdlePointAreaComponent>& type) {
    type.Field("radius", &IdlePointAreaComponent::radius);
    type.Field("isWhitelist", &IdlePointAreaComponent::isWhitelist);
}

// Admits compares squared distances, so a radius of 3 is stored as 9. Infinity makes a whitelist
// admit every finite point and a blacklist none.
IdlePointArea IdlePointAreaComponent::ToArea(const Transform& root) const {
    return {isWhitelist, root.InverseTransformPoint(Center()), radius > 0.0f ? radius * radius : infinity};
}

void IdlePointReferencedActorAreaComponent::Describe(
    TypeBuilder<IdlePointReferencedActorAreaComponent>& type) {
    type.Base<IdlePointAreaComponent>();
    type.Field("referencedActor", &IdlePointReferencedActorAreaComponent::referencedActor);
}

// Looked up on each call, so an area built earlier does not follow the actor.
Vec3 IdlePointReferencedActorAreaComponent::Center() const {
    const IActor* actor =
        referencedActor ? Inject::Get<IActorDictionary>()->FindActor(referencedActor->Id()) : nullptr;
    return actor ? actor->Position() : IdlePointAreaComponent::Center();
}

} // namespace Marovane::Galleries
