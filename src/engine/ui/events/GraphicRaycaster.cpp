/*
 * Finds the graphics of one canvas that lie under the pointer. Raycast settles whether the canvas
 * can be hit at all, then starts a HitSearch at its rectangle. The search goes down the tree with
 * a single RaycastResult that it updates on the way, and each hit appends a copy of it to the
 * caller's list.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include "engine/os/Window.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

/// Walks one canvas in the order in which it is drawn.
struct HitSearch {
    bool Admits(const RectTransform& rect) const {
        return std::ranges::all_of(rect.Elements(), [&](const UiElement* element) {
            return element->AdmitsPointer(hit.screenPosition, camera);
        });
    }

    void Visit(const RectTransform& rect) {
        // A refusal by one element drops the whole subtree, and its graphics add nothing to the
        // depth.
        if (!Admits(rect))
            return;

        for (UiElement* element : rect.Elements()) {
            const Graphic* graphic = element->AsGraphic();
            // Graphics that are no raycast targets count too, so of two hits the one visited later
            // has the greater depth.
            hit.depth += graphic ? 1 : 0;
            if (graphic && graphic->IsRaycastTarget() && rect.ContainsScreenPoint(hit.screenPosition, camera))
                Report(rect);
        }

        for (const GameObject* object : rect.Owner().Children()) {
            const RectTransform* child = object->IsActiveSelf() ? RectTransform::Of(object) : nullptr;
            // Only children are tested for a canvas of their own, so the one the search starts
            // from is still visited.
            if (child && !child->HasCanvas())
                Visit(*child);
        }
    }

    void Report(const RectTransform& rect) {
        hit.gameObject = &rect.Owner();
        hit.index = static_cast<int>(results.size());
        // The local point is dereferenced unchecked: Report relies on ContainsScreenPoint having
        // accepted the same point and camera.
        hit.worldPosition = rect.TransformPoint({*rect.ScreenToLocalPoint(hit.screenPosition, camera), 0.0f});
        hit.worldNormal = -rect.Forward();
        hit.distance = camera ? glm::distance(camera->GetTransform().Position(), hit.worldPosition) : 0.0f;
        results.push_back(hit);
    }

    const Camera* camera;
    RaycastResult hit;
    std::vector<RaycastResult>& results;
};

} // namespace

void GraphicRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled() || !Window::SafeArea().Contains(pointer.position))
        return;

    HitSearch search{.camera = canvas->EventCamera(),
                     .hit = {.module = this,
                             .sortingLayer = canvas->SortingLayer(),
                             .sortingOrder = canvas->sortingOrder,
                             .screenPosition = pointer.position},
                     .results = results};
    // An overlay canvas may go without a camera; its hits then get distance 0.
    if (!search.camera && !canvas->IsOverlay())
        return;

    // Visit only looks downwards, so the elements above the canvas are asked here.
    for (const RectTransform* above = canvas->GetRect().ParentRect(); above; above = above->ParentRect()) {
        if (!search.Admits(*above))
            return;
    }
    search.Visit(canvas->GetRect());
}

} // namespace Engine
