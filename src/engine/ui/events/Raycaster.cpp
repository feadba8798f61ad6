/*
 * Keeps the enabled raycasters in one shared list, which OnEnable and OnDisable must change in
 * pairs, and finds the camera for a raycaster or a hit through the canvas, answering null where a
 * link is missing.
 */
#include "engine/ui/events/Raycaster.h"

#include "engine/graphics/EnabledList.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Camera* RaycastResult::EventCamera() const {
    return module ? module->EventCamera() : nullptr;
}

std::span<Raycaster* const> Raycaster::All() {
    return EnabledList<Raycaster>::All();
}

Camera* Raycaster::EventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

Canvas* Raycaster::GetCanvas() const {
    return Canvas::Of(Owner());
}

void Raycaster::OnEnable() {
    EnabledList<Raycaster>::Add(this);
}

void Raycaster::OnDisable() {
    EnabledList<Raycaster>::Remove(this);
}

} // namespace Engine
