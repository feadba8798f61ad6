#pragma once

#include "game/contracts/actors/IActor.h"

namespace Marovane::Loitering {

/// Something whose place among the regions is followed.
class ITrackable {
public:
    virtual ~ITrackable() = default;

    virtual ActorId Id() const = 0;
    /// As of the latest Update, and the one before.
    virtual Vec3 Position() const = 0;
    virtual Vec3 LastPosition() const = 0;
    virtual float Radius() const = 0;

    virtual void Update() = 0;
};

class ActorTrackable final : public ITrackable {
public:
    explicit ActorTrackable(IActor& actor)
        : actor(&actor), id(actor.Id()), position(actor.Position()), lastPosition(position) {}

    /// Null once it is destroyed.
    IActor* Actor() const { return actor.Get(); }

    ActorId Id() const override { return id; }
    Vec3 Position() const override { return position; }
    Vec3 LastPosition() const override { return lastPosition; }
    float Radius() const override { return 0.5f; }

    void Update() override {
        lastPosition = position;
        if (actor)
            position = actor->Position();
    }

private:
    Handle<IActor> actor;
    ActorId id;
    Vec3 position;
    Vec3 lastPosition;
};

} // namespace Marovane::Loitering
