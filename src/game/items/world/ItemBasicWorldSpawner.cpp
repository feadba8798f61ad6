/*
 * Waits a while after the start and then places copies of a template at random points that the
 * given agent could reach on foot. Each copy needs a point of its own from
 * RandomNavigablePosition.
 */
#include "game/items/world/ItemBasicWorldSpawner.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"

namespace Marovane::Items {
namespace {

constexpr float DelaySeconds = 10.0f;
constexpr float Radius = 100.0f;
constexpr int MostDraws = 100;

} // namespace

void ItemBasicWorldSpawner::Describe(TypeBuilder<ItemBasicWorldSpawner>& type) {
    type.Field("itemsAtStart", &ItemBasicWorldSpawner::itemsAtStart);
    type.Field("item", &ItemBasicWorldSpawner::item).Required();
    type.Field("navAgentPathCheck", &ItemBasicWorldSpawner::navAgentPathCheck).Required();
}

Routine ItemBasicWorldSpawner::ItemSpawnerCoroutine() {
    co_await WaitSeconds{DelaySeconds};

    for (int copy = 0; copy < itemsAtStart; ++copy) {
        // A copy without a point is skipped and the loop goes on, so fewer than itemsAtStart may
        // appear.
        if (const std::optional position = RandomNavigablePosition())
            item->Instantiate({.position = position});
    }
}

std::optional<Vec3> ItemBasicWorldSpawner::RandomNavigablePosition() {
    const Vec3 start = navAgentPathCheck->GetTransform().Position();
    NavPath path;

    for (int draw = 0; draw < MostDraws; ++draw) {
        const Vec3 drawn = GetTransform().Position() + random.InsideUnitSphere() * Radius;
        // The draw may hang in the air, so it is moved to the nearest walkable point within
        // Radius.
        const std::optional snapped =
            Navigation::SamplePosition(drawn, Radius, Navigation::AreaMask("Walkable"));

        // A path that leads only part of the way is refused, as the point could then not be
        // reached.
        if (snapped && Navigation::CalculatePath(start, *snapped, allNavAreas, path) &&
            path.status == NavPathStatus::Complete)
            return snapped;
    }
    return std::nullopt;
}

} // namespace Marovane::Items
