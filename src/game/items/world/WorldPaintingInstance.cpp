/*
 * Joins a painting's canvas to its placement in the world. OnCreate makes the placer, which serves
 * the moving, fitting and parenting calls. Initialize stores the id and builds the canvas, which
 * serves the mesh, material and ray queries. While there is no canvas, those queries fall back to
 * the renderer, the collider or an empty result.
 */
#include "game/items/world/WorldPaintingInstance.h"

#include "engine/base/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/RectTransform.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"
#include "game/painting/canvas/MeshCanvas.h"
#include "game/painting/canvas/MeshIdDefinition.h"

namespace Marovane::Items {
namespace {

constexpr float DepthOfScreenRectangle = 10000.0f;

// Depth is left out, so a thick frame does not change how the painting fits a rectangle.
float LongerSide(Vec3 size) {
    return std::max(size.x, size.y);
}

} // namespace

void WorldPaintingInstance::Describe(TypeBuilder<WorldPaintingInstance>& type) {
    type.Field("meshId", &WorldPaintingInstance::meshId);
    type.Field("meshRenderer", &WorldPaintingInstance::meshRenderer).Required();
    type.Field("paintMaterialIndex", &WorldPaintingInstance::paintMaterialIndex);
    type.Field("collider", &WorldPaintingInstance::collider).Required();
    type.Field("referenceMaxSize", &WorldPaintingInstance::referenceMaxSize);
    type.Field("scaleToFitRatio", &WorldPaintingInstance::scaleToFitRatio);
    type.Field("useCustomBoundsSize", &WorldPaintingInstance::useCustomBoundsSize);
    type.Field("customBoundsSize", &WorldPaintingInstance::customBoundsSize);
    type.Field("setParentPreOffset", &WorldPaintingInstance::setParentPreOffset);
    type.Field("orientationMode", &WorldPaintingInstance::orientationMode);
}

void WorldPaintingInstance::OnCreate() {
    // The placer works from the renderer's transform, which need not be this component's own.
    placer.emplace(Owner(), meshRenderer->GetTransform());
}

void WorldPaintingInstance::Initialize(ItemId itemId, const PaintingData& data) {
    id = itemId;
    // A painting without a material still gets a canvas object, so it counts as initialised and
    // its queries go to NonCanvas instead of the fallbacks.
    if (!data.Material()) {
        Log::Warning("Paint Material null ({})", itemId);
        canvas = std::make_unique<NonCanvas>();
        return;
    }

    // Without a mesh id asset, the canvas gets a default MeshId.
    canvas = std::make_unique<Painting::MeshCanvas>(meshId ? meshId->Id() : MeshId(), *meshRenderer,
                                                    *collider, data.Material(), paintMaterialIndex);
}

bool WorldPaintingInstance::IsVertical() const {
    if (orientationMode != MobileItemOrientation::Auto)
        return orientationMode == MobileItemOrientation::ForceVertical;

    const Vec3 size = placer.value().RendererBounds().Size();
    // A square is not vertical, since y has to be greater than x.
    return size.y > size.x;
}

ISpawnedPainting::Duplicate WorldPaintingInstance::TryDuplicate(bool alsoCloneMaterial) {
    PaintingData data = Inject::Get<IItemDatabase>()->GetPaintingData(id);
    // The clone is made before the copy is spawned, so the duplicate is built with it. The same
    // material is returned beside the duplicate, and is null if the data has none.
    if (alsoCloneMaterial && data.Material())
        data.SetMaterial(data.Material()->Clone());

    return {&SpawnCopy(id, data), data.Material()};
}

void WorldPaintingInstance::SetPositionAndRotation(Vec3 position, Quat rotation) {
    placer.value().SetPositionAndRotation(position, rotation);
}

void WorldPaintingInstance::FitToBounds(const Bounds& bounds) {
    placer.value().FitToBounds(bounds);
}

void WorldPaintingInstance::FitToBounds(RectTransform& rectTransform, float z) {
    const Vec3 ownSize = useCustomBoundsSize ? customBoundsSize : meshRenderer->LocalBounds().Size();
    // The side that counts as full size. With a reference of 1.3 and an own longer side of 0.9, a
    // ratio of 0 gives 1.3, 0.5 gives 1.1 and 1 gives 0.9.
    const float fillingSide =
        Lerp(referenceMaxSize, LongerSide(ownSize), std::clamp(scaleToFitRatio, 0.0f, 1.0f));
    // This is the size as rendered now, whereas ownSize comes from the mesh's local bounds or the
    // custom size.
    const float side = LongerSide(placer.value().RendererBounds().Size());

    const Rect rect = rectTransform.LocalRect();
    // A rendered side of 0.65 against a filling side of 1.3 passes 0.5. A filling side of zero or
    // less passes 1, which avoids the division.
    placer->FitToArea(Vec3(rect.Center(), 0.0f), {rect.Size(), DepthOfScreenRectangle},
                      fillingSide > 0.0f ? side / fillingSide : 1.0f, z);
}

void WorldPaintingInstance::SetParent(Transform* parent) {
    SetParent(parent, Vec3(0.0f));
    if (!parent)
        return;

    placer->AdoptLighting(*parent, Inactive::Include);
    // The hint is optional. It runs after the attachment and gets the layer of the parent's
    // object, not that of the painting.
    if (auto* hint = Owner().GetComponent<IItemRendererHint>())
        hint->Apply(parent->Owner().Layer());
}

void WorldPaintingInstance::SetParent(Transform* parent, Vec3 pivot) {
    // A pivot of (0, 1, 0) with an offset of (0, 0.25, 0) attaches at (0, 0.75, 0). SetParent
    // without a pivot also comes through here, so the offset applies to it too.
    placer.value().Attach(parent, pivot - setParentPreOffset);
}

Mat4 WorldPaintingInstance::LocalToWorld() const {
    // Both matrices come from the collider's transform, which can differ from the renderer's
    // transform given to the placer.
    return collider->GetTransform().LocalToWorld();
}

Mat4 WorldPaintingInstance::WorldToLocal() const {
    return collider->GetTransform().WorldToLocal();
}

Ref<Mesh> WorldPaintingInstance::GetMesh() const {
    return canvas ? canvas->GetMesh() : meshRenderer->SharedMesh();
}

Ref<Mesh> WorldPaintingInstance::GetRaycastMesh() const {
    return canvas ? canvas->GetRaycastMesh() : RaycastMeshOf(collider.Get(), meshRenderer.Get());
}

std::optional<RaycastHit> WorldPaintingInstance::Raycast(const Ray& ray, float maxDistance) const {
    return canvas ? canvas->Raycast(ray, maxDistance) : std::nullopt;
}

Ref<Mesh> RaycastMeshOf(const Collider* collider, const MeshRenderer* renderer) {
    // The cast gives null for a null collider and for one of another shape; the renderer's mesh
    // then stands in, or null if there is no renderer.
    if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(collider))
        return meshCollider->SharedMesh();
    return renderer ? renderer->SharedMesh() : nullptr;
}

} // namespace Marovane::Items
