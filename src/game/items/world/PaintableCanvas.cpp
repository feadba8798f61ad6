/*
 * Lets a mesh in the scene be painted on without an item behind it. OnCreate makes the paint
 * material from the config and puts it on the renderer, and enabling and disabling start and stop
 * its editing. Without a config the material stays null, and the steps that use it do nothing.
 */
#include "game/items/world/PaintableCanvas.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/items/world/WorldPaintingInstance.h"
#include "game/painting/canvas/MeshIdDefinition.h"
#include "game/painting/materials/PaintMaterialConfig.h"

namespace Marovane::Items {

void PaintableCanvas::Describe(TypeBuilder<PaintableCanvas>& type) {
    type.Field("meshId", &PaintableCanvas::meshId);
    type.Field("config", &PaintableCanvas::config);
}

Ref<Mesh> PaintableCanvas::GetMesh() const {
    const auto* renderer = Owner().GetComponent<MeshRenderer>();
    return renderer ? renderer->SharedMesh() : nullptr;
}

Ref<Mesh> PaintableCanvas::GetRaycastMesh() const {
    return RaycastMeshOf(Owner().GetComponent<Collider>(), Owner().GetComponent<MeshRenderer>());
}

MeshId PaintableCanvas::GetMeshId() const {
    return meshId ? meshId->Id() : MeshId();
}

std::optional<RaycastHit> PaintableCanvas::Raycast(const Ray& ray, float maxDistance) const {
    auto* collider = Owner().GetComponent<Collider>();
    // Without a collider every ray misses.
    return collider ? collider->Raycast(ray, maxDistance) : std::nullopt;
}

void PaintableCanvas::Destroy() {
    // The member is cleared before the material is destroyed, so a second call does nothing and
    // GetPaintMaterial answers null from then on.
    if (paintMaterial)
        std::exchange(paintMaterial, nullptr)->Destroy();
}

void PaintableCanvas::OnCreate() {
    if (!config)
        return;

    paintMaterial = config->CreatePaintMaterial();
    // The renderer is required here, although GetMesh makes do without one: paint with no renderer
    // could not be shown.
    Owner().RequireComponent<MeshRenderer>().SetSharedMaterial(paintMaterial->MaterialInstance());
}

void PaintableCanvas::OnEnable() {
    if (paintMaterial)
        paintMaterial->StartEdit();
}

void PaintableCanvas::OnDisable() {
    if (paintMaterial)
        paintMaterial->StopEdit();
}

} // namespace Marovane::Items
