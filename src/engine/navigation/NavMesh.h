#pragma once

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavPath.h"

#include <memory>
#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class NavTile;

/// A place on a navigation mesh. Its polygon is good until the mesh next changes.
struct NavPoint {
    Vec3 position{0.0f};
    std::uint32_t polygon = 0;
};

/// The polygons that a path runs through.
struct NavCorridor {
    static constexpr int mostPolygons = 255; ///< What a crowd's agent can hold.

    std::array<std::uint32_t, mostPolygons> polygons;
    int count = 0;
    Vec3 end{0.0f};
    NavPathStatus status = NavPathStatus::Invalid;
};

/// Where agents can walk, as convex polygons. Geometry with no ground in it gives an empty mesh, on
/// which every query finds nothing. Main thread only.
class NavMesh {
public:
    NavMesh(NavGeometry geometry, const NavBuildSettings& settings);
    ~NavMesh();

    /// Replaces what is cut out and what is joined, and rebuilds the tiles that the differences touch.
    /// A connection can span 64 cells. Answers whether anything changed.
    bool Reshape(std::span<const NavCarving> carvings, std::span<const NavConnection> connections);

    std::optional<NavPoint> Nearest(const Vec3& position, float maxDistance,
                                    std::uint32_t areaMask = allNavAreas) const;

    NavCorridor FindCorridor(const NavPoint& from, const NavPoint& to, std::uint32_t areaMask) const;

    /// The corners of the shortest way through the polygons.
    void PullTaut(const Vec3& from, const Vec3& to, std::span<const std::uint32_t> polygons,
                  std::vector<Vec3>& corners) const;

    /// Both ends must lie within one unit of the mesh.
    void CalculatePath(const Vec3& from, const Vec3& to, std::uint32_t areaMask, NavPath& path) const;

    dtNavMesh& Polygons() const { return *polygons; }

private:
    void LayOutTiles();
    void Retrace(std::span<NavTile* const> stale);

    NavBuildSettings settings;
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    std::vector<NavTile> tiles;
    std::vector<NavCarving> carvings;
    std::vector<NavConnection> connections;

    std::unique_ptr<dtNavMesh> polygons;
    std::unique_ptr<dtNavMeshQuery> query;
};

} // namespace Engine
