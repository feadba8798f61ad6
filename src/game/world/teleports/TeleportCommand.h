#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorMotor.h"

namespace Marovane::World {

/// Puts an actor somewhere else at once, its walk in step with where it now stands.
class TeleportCommand final : public IActorCommand {
public:
    TeleportCommand(Vec3 destination, Quat rotation) : destination(destination), rotation(rotation) {}

    /// Issues one on the actor.
    static void Issue(IActor& actor, Vec3 destination, Quat rotation = noRotation) {
        actor.IssueCommand(std::make_shared<TeleportCommand>(destination, rotation));
    }

    void Execute(const Modules& modules) override {
        if (modules.motor)
            modules.motor->Teleport(destination, rotation, true);
    }

    void Pause(const Modules&) override {}

    Vec3 destination;
    Quat rotation;
};

} // namespace Marovane::World
