/*
 * Both components follow the camera in the late update, one with the focus of a volume and the
 * other with the place of the water's bounds.
 */
#include "game/world/weather/ViewEffects.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/effects/VolumeEffects.h"
#include "game/contracts/actors/IActor.h"

namespace Marovane::World {

void DofOnActorPostprocessing::OnLateUpdate() {
    const IActor* target = lookTarget ? actors->FindActor(lookTarget->Id()) : nullptr;
    // Depth along the view, not distance: an actor 3 aside and 4 ahead is focused at 4, not 5.
    if (auto* depthOfField =
            target ? Owner().RequireComponent<PostProcessVolume>().Edit<DepthOfField>() : nullptr)
        depthOfField->focusDistance =
            glm::dot(target->Position() - viewport->Position(), viewport->Direction());
}

void DofOnActorPostprocessing::Describe(TypeBuilder<DofOnActorPostprocessing>& type) {
    type.Field("lookTarget", &DofOnActorPostprocessing::lookTarget);
}

void WaterCameraFollow::OnLateUpdate() {
    auto& water = Owner().RequireComponent<Renderer>();
    const Vec3 eye = viewport->Position();
    // Only x and z follow the eye; the height and the size stay the water's own.
    water.SetWorldBounds({{eye.x, GetTransform().Position().y, eye.z}, water.WorldBounds().extents});
}

} // namespace Marovane::World
