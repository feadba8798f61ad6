#pragma once

#include "game/saving/Marshallable.h"

namespace Marovane::Actors {

class ActorEntity;

/// An actor's block in a save. It is empty unless the actor stores its position.
class ActorEntityMarshallable final : public Saving::MarshallableObject {
public:
    explicit ActorEntityMarshallable(ActorEntity& entity);

    void Marshal(IDataObjectMarshaller& marshal) override;

private:
    ActorEntity& entity;
};

} // namespace Marovane::Actors
