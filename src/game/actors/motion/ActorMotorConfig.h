#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/contracts/actors/IActorMotor.h"

namespace Engine {
class GameObject;
}

namespace Marovane::Actors {

class ActorMotorConfig : public Asset {
public:
    /// A motor for the actor of this root object. May answer null.
    virtual std::shared_ptr<IActorMotor> Create(GameObject& actorRoot) const = 0;
};

} // namespace Marovane::Actors
