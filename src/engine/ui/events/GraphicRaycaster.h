#pragma once

#include "engine/ui/events/Raycaster.h"

namespace Engine {

/// Hits the graphics of its canvas that are raycast targets, minding masks and groups.
class GraphicRaycaster final : public Raycaster {
public:
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
};

} // namespace Engine
