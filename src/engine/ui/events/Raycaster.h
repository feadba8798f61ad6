#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"

namespace Engine {

class Canvas;

/// Finds what is under the pointer. The event system asks all that are enabled; anyone may ask one alone.
/// Whoever overrides OnEnable or OnDisable calls the base's.
class Raycaster : public Component {
public:
    /// The enabled ones.
    static std::span<Raycaster* const> All();

    /// Appends its hits, in any order.
    virtual void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) = 0;

    /// Through which screen points become rays: its canvas's, unless overridden.
    virtual Camera* EventCamera() const;

    /// The nearest on its object or above it, if any.
    Canvas* GetCanvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
