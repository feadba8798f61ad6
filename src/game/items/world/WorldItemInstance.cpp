/*
 * Hands the placement of an item to its ItemPlacer. OnCreate must have run first: value() throws
 * on an empty placer.
 */
#include "game/items/world/WorldItemInstance.h"

#include "engine/ui/RectTransform.h"

namespace Marovane::Items {
namespace {

constexpr float DepthOfScreenRectangle = 1000.0f;

} // namespace

void WorldItemInstance::SetPositionAndRotation(Vec3 position, Quat rotation) {
    placer.value().SetPositionAndRotation(position, rotation);
}

void WorldItemInstance::FitToBounds(const Bounds& bounds) {
    placer.value().FitToBounds(bounds);
}

void WorldItemInstance::FitToBounds(RectTransform& rectTransform, float z) {
    const Rect rect = rectTransform.LocalRect();
    // A rectangle has no depth, so the constant supplies the third side of the area.
    placer.value().FitToArea(Vec3(rect.Center(), 0.0f), {rect.Size(), DepthOfScreenRectangle}, 1.0f, z);
}

void WorldItemInstance::SetParent(Transform* parent) {
    SetParent(parent, Vec3(0.0f));
    // The call above has already checked the placer through value(), so it is used directly here.
    if (parent)
        placer->AdoptLighting(*parent, Inactive::Skip);
}

void WorldItemInstance::SetParent(Transform* parent, Vec3 pivot) {
    placer.value().Attach(parent, pivot);
}

} // namespace Marovane::Items
