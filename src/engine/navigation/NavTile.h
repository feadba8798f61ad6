#pragma once

// Private to this library: it includes Recast.

#include "engine/navigation/NavGeometry.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/Recast.h>

#include <memory>
#include <span>

namespace Engine {

/// Owns what Recast or Detour allocated, and frees it with their function.
template<class T, auto Free>
using RecastPtr = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

/// One square column of a navigation mesh. It keeps its ground as voxels, so that an obstacle costs
/// only the tracing of new polygons. Different tiles may be worked on in parallel.
class NavTile {
public:
    static constexpr int cellsAcross = 64;

    struct Polygons {
        RecastPtr<unsigned char, dtFree> data; ///< As Detour takes it; null when nothing is walkable.
        int size = 0;
    };

    /// `origin` is the lowest corner of the whole mesh.
    NavTile(const NavBuildSettings& settings, const Vec3& origin, float top, Vec2i coordinates);

    Vec2i Coordinates() const { return coordinates; }

    /// Whether something within this box, seen from above, can change the tile.
    bool Reaches(const Vec3& min, const Vec3& max) const;
    bool Reaches(const NavCarving& carving) const;

    void Voxelize(const NavGeometry& geometry);
    Polygons Trace(std::span<const NavCarving> carvings, std::span<const NavConnection> connections);

private:
    void Rasterize(const NavGeometry& geometry, rcHeightfield& heightfield);
    void ClearInside(const Mat4& cubeToWorld);
    void Carve(const NavCarving& carving);
    Polygons Pack(rcPolyMesh& mesh, rcPolyMeshDetail& detail,
                  std::span<const NavConnection> connections) const;

    NavBuildSettings settings;
    Vec2i coordinates;
    rcConfig config{};
    rcContext context{false};
    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> ground;
    std::vector<unsigned char> uncarvedAreas;
};

} // namespace Engine
