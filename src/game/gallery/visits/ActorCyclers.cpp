/*
 * Picks actors for a gallery, either from everyone in the world, filtered by presence, distance
 * and a complete path, or at random from those listed as visiting. Both ways may come up empty on
 * a given call, so MoveNextActorState asks again on its updates until it has somebody.
 */
#include "game/gallery/visits/ActorCyclers.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/navigation/Navigation.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Galleries {

namespace {

constexpr int FramesBetweenShuffles = 307;
constexpr int TriesACall = 3;
constexpr float ReachToMesh = 1.0f;

} // namespace

// An actor that is no Component only has to be non-null.
bool IsPresent(const IActor* actor) {
    const auto* component = dynamic_cast<const Component*>(actor);
    return component ? component->IsActiveAndEnabled() : actor != nullptr;
}

IActor* ActorCycler::MoveNext() {
    // A call on a frame divisible by 307, such as 614, reads the dictionary afresh, which brings
    // in newcomers.
    if (actors.empty() || Time::FrameCount() % FramesBetweenShuffles == 0)
        Reshuffle();

    for (int tries = 0; tries < TriesACall && !actors.empty(); ++tries) {
        IActor* candidate = actors[index].Get();
        // Advances before the checks, so the next call goes on with someone else even if this one
        // is refused.
        index = (index + 1) % actors.size();
        if (IsPresent(candidate) && CanCome(*candidate))
            return candidate;
    }
    return nullptr;
}

void ActorCycler::Reshuffle() {
    actors.clear();
    for (IActor* actor : Inject::Get<IActorDictionary>()->GetIterator())
        actors.emplace_back(actor);

    for (int count = static_cast<int>(actors.size()); count > 1; --count)
        std::swap(actors[Random::Shared().Range(0, count)], actors[count - 1]);
    index = 0;
}

// The cheap distance test comes first, and spares distant actors the path search. A path that ends
// short of the origin does not count.
bool ActorCycler::CanCome(const IActor& actor) {
    if (!origin || glm::distance(actor.Position(), origin->Position()) > actorDist)
        return false;

    const std::optional<Vec3> from = Navigation::SamplePosition(actor.Position(), ReachToMesh);
    const std::optional<Vec3> to = Navigation::SamplePosition(origin->Position(), ReachToMesh);
    return from && to && Navigation::CalculatePath(*from, *to, allNavAreas, path) &&
           path.status == NavPathStatus::Complete;
}

void VisitingActors::Remove(const Handle<IActor>& actor) {
    // Erases a single entry, so an actor with two tokens stays listed until both are removed.
    if (const auto found = std::find(actors.begin(), actors.end(), actor); found != actors.end())
        actors.erase(found);
}

IActor* VisitingActors::MoveNext() {
    return actors.empty() ? nullptr
                          : actors[Random::Shared().Range(0, static_cast<int>(actors.size()))].Get();
}

void MoveNextActorState::Update(float) {
    if (!targetActor)
        Enter();
}

} // namespace Marovane::Galleries
