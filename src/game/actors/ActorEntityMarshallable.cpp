#include "game/actors/ActorEntityMarshallable.h"

#include "game/actors/ActorEntity.h"
#include "game/actors/motion/ActorMotorExt.h"

namespace Marovane::Actors {

namespace {

/// Saves up to version 2 may have the player in a part of town that was closed off afterwards.
Vec3 OutOfClosedArea(Vec3 position, int saveVersion) {
    const bool isInside =
        position.x >= 3.38f && position.x <= 15.42f && position.z >= 22.96f && position.z <= 31.77f;
    return saveVersion <= 2 && isInside ? Vec3(8.83f, 4.08f, 21.63f) : position;
}

} // namespace

ActorEntityMarshallable::ActorEntityMarshallable(ActorEntity& entity)
    : MarshallableObject({MarshalUtil::TypeActor, entity.Id().id}), entity(entity) {}

void ActorEntityMarshallable::Marshal(IDataObjectMarshaller& marshal) {
    if (!entity.storePositon)
        return;

    Vec3 position = entity.Motor().Position();
    MarshalField(marshal, "position", position);

    // A walker refuses a place far from the mesh, and then begins where a new career does.
    if (marshal.IsRead() && IsFinite(position))
        ActorMotorExt::Teleport(entity.Motor(), OutOfClosedArea(position, marshal.Version()));
}

} // namespace Marovane::Actors
