#pragma once

#include "engine/base/Jobs.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/gallery/GalleryTokens.h"

namespace Marovane::Galleries {

/// The places where a gallery's visitors wait, nearest to its centre first. Two that are each other's
/// nearest are neighbours, where people can chat.
class IdleSpotPoller final : public virtual Trackable {
public:
    struct Spot {
        Vec3 position{0.0f};
        int neighbor = -1;
    };

    using PointsGenerator = std::function<std::vector<Vec3>()>;

    /// The areas below `owner` filter the points, and `collectionTransform` is the centre.
    IdleSpotPoller(GameObject& owner, Transform& collectionTransform, PointsGenerator pointsGenerator);

    /// Takes back every spot, and chooses anew on a worker. There are none until CompleteRebuild.
    void BeginRebuild(int maxSpots);
    bool IsRebuildReady() const { return !rebuild || rebuild->IsDone(); }
    void CompleteRebuild();

    std::span<const Spot> Spots() const { return spots; }
    int SpotCount() const { return static_cast<int>(spots.size()); }

    /// One of the two best: near the actor, or beside somebody. Null when none is free.
    /// A token that is dropped leaves its spot.
    std::shared_ptr<IGalleryIdleSpotToken> ClaimSpot(IActor& actor);

private:
    class Token;

    std::shared_ptr<Token> ClaimOn(int spot) const;

    Handle<GameObject> owner;
    Handle<Transform> collectionTransform;
    PointsGenerator pointsGenerator;
    std::optional<Task<std::vector<Spot>>> rebuild;
    std::vector<Spot> spots;
    std::vector<std::weak_ptr<Token>> claims; ///< One for each spot.
};

} // namespace Marovane::Galleries
