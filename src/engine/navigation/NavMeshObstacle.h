#pragma once

#include "engine/navigation/NavGeometry.h"
#include "engine/scene/GameObject.h"

#include <optional>

namespace Engine {

/// Cuts a hole in the navigation mesh while it is enabled. Switching it counts from the next query, and
/// moving it from the next frame. Its size is read as it is enabled or moved.
class NavMeshObstacle final : public Component {
public:
    enum class Shape { Cylinder, Box };

    Shape shape = Shape::Cylinder;
    Vec3 center{0.0f};
    float radius = 0.5f; ///< Of a cylinder.
    float height = 2.0f; ///< Of a cylinder.
    Vec3 size{1.0f};     ///< Of a box, which should stand upright.

    static void Describe(TypeBuilder<NavMeshObstacle>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    /// Small moves keep the old hole: each new one costs the rebuilding of a tile.
    bool HasLeftItsCarving() const;
    NavCarving Carve();

    std::optional<Mat4> carvedAt;
};

} // namespace Engine
