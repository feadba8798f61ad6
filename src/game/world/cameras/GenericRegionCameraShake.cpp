/*
 * Looks the main camera up afresh at each crossing of the region, and does nothing when there is
 * none.
 */
#include "game/world/cameras/GenericRegionCameraShake.h"

#include "game/world/cameras/CameraShakeLayers.h"

namespace Marovane::World {

void GenericRegionCameraShake::Shake() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;

    for (CameraShakeLayer* layer : camera->Owner().GetComponentsInParent<CameraShakeLayer>())
        layer->Play(true);
}

} // namespace Marovane::World
