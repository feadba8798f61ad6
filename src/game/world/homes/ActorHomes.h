/*
 * Offers the kinds of home an actor can have, each telling where to stand, which way to face and
 * whether a position counts as being there. A point home works out the last from the first, so
 * SceneHome and HomelessActorHome supply only the point and the rotation. Both hold a handle and
 * test it on each call, since the home may outlast the object it refers to.
 */
#pragma once

#include "engine/scene/Transform.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/world/IActorHome.h"

namespace Marovane::World {

class NullActorHome final : public IActorHome {
public:
    HomeId Id() const override { return {}; }
    bool IsInLocation(Vec3, float) const override { return false; }
    Vec3 GetPointInLocation(Vec3) const override { return Vec3(0.0f); }
    Quat GetLookRotation() const override { return noRotation; }
};

/// A home that is one point.
class PointHome : public IActorHome {
public:
    HomeId Id() const final { return id; }

    // The limit is inclusive: at tolerance 0.5 a position 0.5 away is inside. A derived home that
    // has lost its object hands currentPosition back, so the distance is 0.
    bool IsInLocation(Vec3 currentPosition, float tolerance) const final {
        return glm::distance(GetPointInLocation(currentPosition), currentPosition) <= tolerance;
    }

protected:
    explicit PointHome(HomeId id) : id(id) {}

private:
    HomeId id;
};

/// Where a Home stands. Whoever keeps this beyond the scene is at home wherever they are.
class SceneHome final : public PointHome {
public:
    SceneHome(HomeId id, Transform& place) : PointHome(id), place(&place) {}

    Vec3 GetPointInLocation(Vec3 currentPosition) const override {
        return place ? place->Position() : currentPosition;
    }
    Quat GetLookRotation() const override { return place ? place->Rotation() : noRotation; }

private:
    Handle<Transform> place;
};

/// An actor's own spot, which moves and turns with it.
class HomelessActorHome final : public PointHome {
public:
    explicit HomelessActorHome(IActor& actor) : PointHome(HomeId(actor.Id())), actor(&actor) {}

    Vec3 GetPointInLocation(Vec3 currentPosition) const override {
        return actor ? actor->Position() : currentPosition;
    }

    Quat GetLookRotation() const override {
        const auto motor = actor ? actor->GetModules().motor : nullptr;
        return motor ? motor->Rotation() : noRotation;
    }

private:
    Handle<IActor> actor;
};

} // namespace Marovane::World
