#pragma once

#include "engine/navigation/NavGeometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Makes ground and walls of the colliders on and below its object, as they are when the mesh is first
/// needed. Triggers are left out, and so is everything on or below an agent or an obstacle.
///
/// All enabled surfaces make one mesh, with the first one's settings.
class NavMeshSurface final : public Component {
public:
    NavBuildSettings settings;
    LayerMask layerMask = LayerMask::All();

    static void Describe(TypeBuilder<NavMeshSurface>& type);

    /// So that the mesh is there for whoever is woken with it.
    int Order() const override { return ExecutionOrder::providers - 1; }

    void AddGeometry(NavGeometry& geometry) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Says how a surface takes the colliders on and below this object. The nearest one counts.
class NavMeshModifier final : public Component {
public:
    bool ignore = false;
    NavArea area = NavArea::Walkable; ///< NotWalkable suits water and roofs.

    static void Describe(TypeBuilder<NavMeshModifier>& type);
};

} // namespace Engine
