/*
 * Adds the camera components and the blend table to the registry that the caller passes in.
 */
#include "engine/camera/RegisterTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/Composer.h"
#include "engine/camera/FixedAim.h"
#include "engine/camera/GroupFraming.h"
#include "engine/camera/SeeThroughOccluders.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/Transposer.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {

void RegisterCameraTypes(TypeRegistry& registry) {
    // CameraStage is abstract, so its concrete stages are listed instead. CameraBlend and
    // CustomCameraBlend are plain values held in fields of the types here.
    registry.Add<VirtualCamera>();
    registry.Add<CameraBrain>();
    registry.Add<CameraBlendTable>();
    registry.Add<Transposer>();
    registry.Add<Composer>();
    registry.Add<FixedAim>();
    registry.Add<CameraCollider>();
    registry.Add<GroupFraming>();
    registry.Add<TargetGroup>();
    registry.Add<SeeThroughOccluders>();
}

} // namespace Engine
