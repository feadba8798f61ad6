/*
 * Tests registered 3D graphics against one ray from the event camera. Graphics add themselves when
 * enabled and leave when disabled, and both mark the depth numbers stale. Raycast renumbers if
 * needed, copies the rectangles of hittable graphics into a batch, intersects it in parallel jobs,
 * then checks admission on the calling thread and appends hits in order of registration.
 */
#include "game/widgets/space/FastGraphicsRaycaster.h"

#include "engine/base/Jobs.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

namespace Marovane::UI {
namespace {

constexpr int jobBatchSize = 128;

// Offsets along up and along the sideways axis are compared with half extents, edges included:
// with dim (2, 1), 1.5 sideways and 1 up is a hit, 2.1 sideways a miss. Needs perpendicular unit
// vectors.
std::optional<Vec3> Intersect(const Ray& ray, const GraphicRaycastTarget& target) {
    const auto distance = Plane::Through(target.origin, target.forward).Intersect(ray);
    if (!distance)
        return std::nullopt;

    const Vec3 point = ray.PointAt(*distance);
    const Vec3 offset = point - target.origin;
    const bool isInside = std::abs(glm::dot(target.up, offset)) <= target.dim.y &&
                          std::abs(glm::dot(glm::cross(target.up, target.forward), offset)) <= target.dim.x;
    return isInside ? std::optional(point) : std::nullopt;
}

/// A mask that hides the graphic, or a group that lets the pointer through, takes its hit away.
bool IsAdmitted(const GameObject& object, Vec2 screenPoint, const Camera* camera) {
    // Starts at the object itself; without a RectTransform nothing can refuse it.
    for (const RectTransform* rect = RectTransform::Of(&object); rect; rect = rect->ParentRect()) {
        for (const UiElement* element : rect->Elements()) {
            if (!element->AdmitsPointer(screenPoint, camera))
                return false;
        }
    }
    return true;
}

} // namespace

void FastGraphicsRaycaster::AddGraphic(I3DGraphic& graphic) {
    graphics.push_back(&graphic);
    needRecalc = true;
}

void FastGraphicsRaycaster::RemoveGraphic(I3DGraphic& graphic) {
    std::erase(graphics, &graphic);
    needRecalc = true;
}

// Numbers from 1, a parent before its children. A child with its own raycaster is left out with
// everything below it.
void FastGraphicsRaycaster::NumberDepths(const GameObject& object, int& lastDepth) const {
    if (auto* graphic = object.GetComponent<I3DGraphic>())
        graphic->raycastDepth = ++lastDepth;

    for (const GameObject* child : object.Children()) {
        if (!child->GetComponent<I3DGraphicRaycaster>())
            NumberDepths(*child, lastDepth);
    }
}

void FastGraphicsRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    const Camera* camera = EventCamera();
    if (!IsActiveAndEnabled() || !camera)
        return;

    // Comes after the early return, so the flag stays set until a cast really renumbers.
    if (int lastDepth = 0; std::exchange(needRecalc, false))
        NumberDepths(Owner(), lastDepth);

    batch.clear();
    for (I3DGraphic* graphic : graphics) {
        if (graphic->CanRaycast())
            batch.push_back({graphic, graphic->Target()});
    }

    const Ray ray = camera->ScreenPointToRay(pointer.position);
    // Each job writes only its own entries and the batch does not grow meanwhile, so no lock is
    // needed.
    Jobs::ParallelFor(static_cast<int>(batch.size()), jobBatchSize, [this, &ray](int begin, int end) {
        for (int i = begin; i < end; ++i)
            batch[i].hit = Intersect(ray, batch[i].target);
    });

    const Canvas* canvas = GetCanvas();
    for (const Candidate& candidate : batch) {
        if (!candidate.hit || !IsAdmitted(candidate.graphic->GraphicObject(), pointer.position, camera))
            continue;

        // The index counts what results already held.
        results.push_back({.gameObject = &candidate.graphic->GraphicObject(),
                           .module = this,
                           .distance = glm::distance(ray.origin, *candidate.hit),
                           .index = static_cast<int>(results.size()),
                           .depth = candidate.graphic->raycastDepth,
                           .sortingLayer = canvas ? canvas->SortingLayer() : 0,
                           .sortingOrder = canvas ? canvas->sortingOrder : 0,
                           .worldPosition = *candidate.hit,
                           .worldNormal = candidate.target.forward,
                           .screenPosition = pointer.position});
    }
}

GraphicRaycastTarget RaycastGraphic::Target() const {
    const RectTransform& rect = RectTransform::Require(Owner());
    const auto corners = rect.WorldCorners();
    // A rectangle 3 wide and 4 high has a diagonal of 5, so dim is (2.5, 2).
    const Vec2 dim(glm::length(Vec2(corners[2] - corners[0])), glm::length(Vec2(corners[1] - corners[0])));
    return {rect.Position(), rect.Forward(), rect.Up(), dim * 0.5f};
}

void RaycastGraphic::OnEnable() {
    raycaster = Owner().GetComponentInParent<I3DGraphicRaycaster>();
    if (raycaster)
        raycaster->AddGraphic(*this);
}

// Uses the raycaster found at enabling, wherever the object has moved since.
void RaycastGraphic::OnDisable() {
    if (raycaster)
        raycaster->RemoveGraphic(*this);
}

} // namespace Marovane::UI
