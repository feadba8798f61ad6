/*
 * Turns candidate points into a limited list of waiting spots, and lends them to actors as tokens.
 * BeginRebuild gathers areas and points from the scene, a job filters, sorts and pairs them, and
 * CompleteRebuild brings the result back to world space. Claims are weak pointers kept by spot
 * index, so a spot is free again once its token is dropped or gives it up, and a new rebuild voids
 * every token.
 */
#include "game/gallery/spots/IdleSpotPoller.h"

#include "engine/base/Random.h"
#include "game/gallery/spots/IdlePoints.h"

namespace Marovane::Galleries {

namespace {

/// What having a neighbour is worth, in squared distance.
constexpr float CompanyBonus = 5.0f;

float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

// Answers -1 for a lone point. Of equally near ones the lowest index wins.
int NearestOther(std::span<const Vec3> points, int own) {
    int nearest = -1;
    float leastDistance = infinity;
    for (int other = 0; other < std::ssize(points); ++other) {
        const float distance = SquaredLength(points[other] - points[own]);
        if (other != own && distance < leastDistance) {
            leastDistance = distance;
            nearest = other;
        }
    }
    return nearest;
}

/// In the space of the gallery's centre.
std::vector<IdleSpotPoller::Spot> ChooseSpots(std::vector<Vec3> points, std::span<const IdlePointArea> areas,
                                              int maxSpots) {
    std::erase_if(points, [&](Vec3 point) {
        return !std::ranges::all_of(areas, [&](const IdlePointArea& area) { return area.Admits(point); });
    });

    // Of two that are equally far, the later comes first.
    std::ranges::reverse(points);
    std::ranges::stable_sort(points, {}, SquaredLength);

    const int count = std::min(static_cast<int>(points.size()), maxSpots);
    std::vector<IdleSpotPoller::Spot> spots;
    for (int i = 0; i < count; ++i) {
        // The search also covers points beyond the limit, so a spot whose nearest point was cut
        // off stays single. With points at 1, 2 and 10 along a line, the first two pair up; the
        // third is nearest to the second, which prefers the first, so it gets -1.
        const int other = NearestOther(points, i);
        const bool isPair = other >= 0 && other < count && NearestOther(points, other) == i;
        spots.push_back({points[i], isPair ? other : -1});
    }
    return spots;
}

} // namespace

class IdleSpotPoller::Token final : public IGalleryIdleSpotToken {
public:
    // The position is copied, so Point still answers after a rebuild has cleared the spots.
    Token(IdleSpotPoller& poller, int index, IActor& actor)
        : poller(&poller), index(index), actor(&actor), point(poller.spots[index].position) {}

    Vec3 Point() const override { return point; }

    IActor* TryGetNeighbor() const override {
        const auto neighbor = IsValid() ? poller->ClaimOn(poller->spots[index].neighbor) : nullptr;
        return neighbor ? neighbor->actor.Get() : nullptr;
    }

    void LeaveSpot() override {
        if (IsValid())
            poller->claims[index].reset();
    }

private:
    // Comparing identity, not just the index, keeps an old token from freeing a spot that a later
    // token holds after a rebuild.
    bool IsValid() const { return poller && poller->ClaimOn(index).get() == this; }

    Handle<IdleSpotPoller> poller;
    int index;
    Handle<IActor> actor;
    Vec3 point;
};

IdleSpotPoller::IdleSpotPoller(GameObject& owner, Transform& collectionTransform,
                               PointsGenerator pointsGenerator)
    : owner(&owner), collectionTransform(&collectionTransform), pointsGenerator(std::move(pointsGenerator)) {}

void IdleSpotPoller::BeginRebuild(int maxSpots) {
    spots.clear();
    claims.clear();

    std::vector<IdlePointArea> areas;
    for (const auto* area : owner->GetComponentsInChildren<IdlePointAreaComponent>(Inactive::Include))
        areas.push_back(area->ToArea(*collectionTransform));

    std::vector<Vec3> points = pointsGenerator();
    for (Vec3& point : points)
        point = collectionTransform->InverseTransformPoint(point);

    // The job works on copies of the points and areas, so it touches neither the scene nor the
    // poller.
    rebuild.emplace([=](const std::atomic<bool>&) { return ChooseSpots(points, areas, maxSpots); });
}

void IdleSpotPoller::CompleteRebuild() {
    // Emptying the member first makes a second call do nothing.
    auto finished = std::exchange(rebuild, std::nullopt);
    if (!finished || !collectionTransform)
        return;

    spots = std::move(finished->Result());
    for (Spot& spot : spots)
        spot.position = collectionTransform->TransformPoint(spot.position);
    claims.resize(spots.size());
}

std::shared_ptr<IGalleryIdleSpotToken> IdleSpotPoller::ClaimSpot(IActor& actor) {
    std::vector<std::pair<float, int>> scored;
    for (int i = 0; i < SpotCount(); ++i) {
        // The lowest score wins. A spot 4 units away beside somebody scores 16 - 5 = 11, and so
        // beats a lonely one at 3.5 units, which scores 12.25.
        const float bonus = ClaimOn(spots[i].neighbor) ? CompanyBonus : 0.0f;
        if (!ClaimOn(i))
            scored.emplace_back(SquaredLength(spots[i].position - actor.Position()) - bonus, i);
    }
    if (scored.empty())
        return nullptr;

    std::ranges::sort(scored);
    const int chosen = scored[Random::Shared().Range(0, scored.size() > 1 ? 2 : 1)].second;
    const auto token = std::make_shared<Token>(*this, chosen, actor);
    claims[chosen] = token;
    return token;
}

// The range check lets callers pass a neighbour of -1, which gives null.
std::shared_ptr<IdleSpotPoller::Token> IdleSpotPoller::ClaimOn(int spot) const {
    return spot >= 0 && spot < std::ssize(claims) ? claims[spot].lock() : nullptr;
}

} // namespace Marovane::Galleries
