#pragma once

#include "engine/navigation/NavGeometry.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Lets agents cross, while it is enabled, between two places that no ground joins. Each end must lie
/// within half a unit of the mesh, and at most 64 cells from the other. It is not meant to move.
class NavMeshLink final : public Component {
public:
    Vec3 start{0.0f}; ///< In its object's space, as is the end.
    Vec3 end{0.0f};
    bool bidirectional = true;
    NavArea area = NavArea::Jump;

    static void Describe(TypeBuilder<NavMeshLink>& type);

    NavConnection Connection() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
