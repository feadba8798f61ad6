/*
 * Measures the box round an object's renderers once and uses it to scale, centre and attach the
 * object. A fit is stored as an offset within the placement, so that later moves can apply it
 * again. The box is not measured anew, so renderers added later do not count.
 */
#include "game/items/world/ItemPlacer.h"

#include "engine/graphics/MeshRenderer.h"

namespace Marovane::Items {

ItemPlacer::ItemPlacer(GameObject& object, const Transform& frame)
    : object(object), placement{.position = frame.Position(), .rotation = frame.Rotation()} {
    std::optional<Bounds> around;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        // Each renderer's box goes from its own space through the world into that of the frame, so
        // that the boxes can be joined.
        const Bounds box =
            renderer->LocalBounds().Transformed(frame.WorldToLocal() * renderer->ModelMatrix());
        if (around)
            around->Encapsulate(box);
        else
            around = box;
    }
    rendererBounds = around.value_or(Bounds{});
}

void ItemPlacer::SetPositionAndRotation(Vec3 position, Quat rotation) {
    placement.position = position;
    placement.rotation = rotation;
    // The offset is relative to the placement, so it is turned with it before it is added.
    object.GetTransform().SetPositionAndRotation(position + rotation * offset.position, rotation);
}

void ItemPlacer::FitToBounds(const Bounds& bounds) {
    SetOffset(bounds.center, SizeWithin(bounds.Size()));
    SetPositionAndRotation(placement.position, placement.rotation);
    object.GetTransform().SetLocalScale(offset.scale);
}

void ItemPlacer::FitToArea(Vec3 center, Vec3 area, float scale, float z) {
    const Vec3 size = SizeWithin(area) * scale;
    // An object of size (1, 2, 0.5) in an area of (2, 2, 2) keeps its size, as y allows only a
    // factor of 1. With scale 0.5 its depth is 0.25, and z of 0.5 moves it back by 0.125.
    SetOffset(center - Axis::forward * size.z * z, size);
    object.GetTransform().SetLocalPosition(offset.position);
    object.GetTransform().SetLocalScale(offset.scale);
}

void ItemPlacer::Attach(Transform* parent, Vec3 pivot) {
    object.SetParent(parent ? &parent->Owner() : nullptr, Keep::Local);
    object.GetTransform().SetLocalRotation(noRotation);
    object.GetTransform().SetLocalPosition(pivot * rendererBounds.extents);
    if (!parent)
        return;

    const auto adoptLayer = [layer = parent->Owner().Layer()](GameObject& part) {
        // Layer 0 counts as having none; parts on other layers keep theirs.
        if (part.Layer() == 0)
            part.SetLayer(layer);
    };
    object.SetTag(parent->Owner().Tag());
    object.Visit(adoptLayer, Inactive::Include);
}

void ItemPlacer::AdoptLighting(const Transform& parent, Inactive inactive) {
    const auto* nearest = parent.Owner().GetComponentInParent<MeshRenderer>(inactive);
    if (!nearest)
        return;

    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        renderer->renderingLayerMask = nearest->renderingLayerMask;
}

Vec3 ItemPlacer::SolidSize() const {
    const Vec3 size = rendererBounds.Size();
    // A flat object of size (2, 1, 0) gives (2, 1, 1), which keeps the divisions by this size
    // finite.
    return glm::mix(Vec3(1.0f), size, glm::greaterThan(size, Vec3(0.0f)));
}

Vec3 ItemPlacer::SizeWithin(Vec3 area) const {
    if (area.x * area.y * area.z <= std::numeric_limits<float>::denorm_min())
        return area;

    const Vec3 ratios = area / SolidSize();
    // The smallest ratio serves all three axes, so the object keeps its proportions and no side
    // exceeds the area.
    return SolidSize() * std::min({ratios.x, ratios.y, ratios.z});
}

void ItemPlacer::SetOffset(Vec3 center, Vec3 size) {
    offset.scale = size / SolidSize();
    // Scaling also moves the box's centre, so the scaled centre is taken off. A box centred at (0,
    // 1, 0) and scaled by 2 needs (0, -2, 0) to be centred on the origin.
    offset.position = center - rendererBounds.center * offset.scale;
}

} // namespace Marovane::Items
