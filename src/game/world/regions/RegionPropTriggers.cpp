/*
 * Works a blend shape or a door on the trigger's own object as actors enter and leave its regions.
 * The prop is looked up with RequireComponent at each event, so it must be on the object by then.
 */
#include "game/world/regions/RegionPropTriggers.h"

#include "game/presentation/props/BlendShapeInterpolation.h"
#include "game/presentation/props/OpenableDoor.h"

namespace Marovane::World {

using Presentation::OpenableDoor;

void GenericRegionInterpolateBlendshape::Describe(TypeBuilder<GenericRegionInterpolateBlendshape>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("enterAudio", &GenericRegionInterpolateBlendshape::enterAudio);
    type.Field("exitAudio", &GenericRegionInterpolateBlendshape::exitAudio);
    type.Field("shouldPlayAudio", &GenericRegionInterpolateBlendshape::shouldPlayAudio);
}

// The state is set outright and actors are not counted, so the latest enter or leave decides.
void GenericRegionInterpolateBlendshape::Interpolate(bool interpolated, const PlayableAudio* audio) {
    Owner().RequireComponent<Presentation::BlendShapeInterpolation>().interpolated = interpolated;
    if (shouldPlayAudio && audio)
        audio->PlayOneShotAttached(GetTransform());
}

void GenericRegionLockDoor::EnterRegionBehaviour(IActor&) {
    // The lock outlasts the visit, since leaving does nothing.
    Owner().RequireComponent<OpenableDoor>().LockDoor();
}

void GenericRegionOpenDoor::EnterRegionBehaviour(IActor&) {
    ++containedActors;
    Owner().RequireComponent<OpenableDoor>().Open();
}

void GenericRegionOpenDoor::ExitRegionBehaviour(IActor&) {
    // Two enters make the count 2, so the first leave brings it to 1 and the door stays open, and
    // the second brings it to 0 and closes it.
    if (--containedActors <= 0)
        Owner().RequireComponent<OpenableDoor>().Close();
}

} // namespace Marovane::World
