/*
 * Builds a walkable mesh in square tiles, reshapes it in part and answers path queries on it. The
 * constructor voxelizes each tile once; Retrace then turns voxels, carvings and connections into
 * polygons, and Reshape repeats only that second half for tiles where something differs. Path
 * queries run in stages: Nearest puts both ends on polygons, FindCorridor links those, and
 * PullTaut draws corners through the corridor. Polygon numbers found before a Reshape must not be
 * used after it.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/Jobs.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavTile.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>

namespace Engine {
namespace {

/// Detour has 22 bits for the number of a tile and of a polygon in it.
constexpr int mostTilesAcross = 64;
// 64 x 64 tiles take 12 bits and 1024 polygons take 10, which uses up the 22. Raising either limit
// means lowering the other.
constexpr int mostPolygonsPerTile = 1024;
constexpr int searchNodes = 8192;

// Detour holds 16 flags, so higher bits of the mask are dropped. A mask of 0 admits no polygon.
dtQueryFilter FilterFor(std::uint32_t areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

// The length is twice the area. Zero, infinity and NaN are all not normal, so broken corners are
// dropped before they can spoil the bounds.
bool IsDegenerate(const NavGeometry::Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return !std::isnormal(glm::length(glm::cross(b - a, c - a)));
}

/// Calls `visit` for each element that is in one of the two lists but not in the other.
template<class T>
void ForEachDifference(std::span<const T> first, std::span<const T> second, auto visit) {
    // From {A, B} to {B, C} this visits A, then C. Order does not matter, and neither does how
    // often an element is repeated: {A, A} and {A} do not differ.
    for (const auto& [list, other] : {std::pair(first, second), std::pair(second, first)}) {
        for (const T& element : list) {
            if (std::ranges::find(other, element) == other.end())
                visit(element);
        }
    }
}

} // namespace

NavMesh::NavMesh(NavGeometry geometry, const NavBuildSettings& settings)
    : settings(settings), polygons(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    // Must come before the bounds are taken. If no triangle is left, min and max stay level in x
    // and z, and no tiles are laid out.
    std::erase_if(geometry.triangles, IsDegenerate);
    if (!geometry.triangles.empty())
        min = max = geometry.triangles.front().corners.front();

    for (const NavGeometry::Triangle& triangle : geometry.triangles) {
        for (const Vec3& corner : triangle.corners) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }

    // Recast rounds heights up. Half a voxel down, round heights are not left to rounding error.
    min.y -= 0.11f;
    max.y += settings.agentHeight;
    LayOutTiles();

    // These pointers hold because the list of tiles does not grow after LayOutTiles.
    std::vector<NavTile*> all;
    for (NavTile& tile : tiles)
        all.push_back(&tile);
    // Each index writes to its own tile only, while the geometry is shared.
    Jobs::ParallelFor(static_cast<int>(tiles.size()), 1, [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            tiles[i].Voxelize(geometry);
    });
    Retrace(all);
}

// Defined here because the header only declares the types that the members own.
NavMesh::~NavMesh() = default;

void NavMesh::LayOutTiles() {
    const float tileSize = NavTile::cellsAcross * settings.cellSize;
    // Rounded up to cover the far edge: a width of 25 with tiles of 10 gives 2.5, so 3 tiles.
    Vec2 counts = glm::ceil(Vec2(max.x - min.x, max.z - min.z) / tileSize);
    if (std::max(counts.x, counts.y) > mostTilesAcross) {
        Log::Error("The navigation mesh is left empty: its colliders spread over more than {:.0f} units",
                   tileSize * mostTilesAcross);
        counts = Vec2(0.0f);
    }

    for (int z = 0; z < static_cast<int>(counts.y); ++z) {
        for (int x = 0; x < static_cast<int>(counts.x); ++x)
            tiles.emplace_back(settings, min, max.y, Vec2i(x, z));
    }

    const dtNavMeshParams parameters{
        .orig = {min.x, min.y, min.z},
        .tileWidth = tileSize,
        .tileHeight = tileSize,
        .maxTiles = std::max(1, static_cast<int>(tiles.size())),
        .maxPolys = mostPolygonsPerTile,
    };
    // Done even without tiles, with room for one, so that queries on an empty mesh have something
    // to run on.
    polygons->init(&parameters);
    query->init(polygons.get(), searchNodes);
}

// Tracing runs in parallel, each job filling its own slot. Swapping tiles stays serial, as it
// changes the one shared mesh and its links between neighbours.
void NavMesh::Retrace(std::span<NavTile* const> stale) {
    std::vector<NavTile::Polygons> traced(stale.size());
    Jobs::ParallelFor(static_cast<int>(stale.size()), 1, [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            traced[i] = stale[i]->Trace(carvings, connections);
    });

    for (std::size_t i = 0; i < stale.size(); ++i) {
        const Vec2i place = stale[i]->Coordinates();
        // The old tile has to go first, because Detour refuses a second one in the same place. On
        // the first build there is none, and the call does nothing.
        polygons->removeTile(polygons->getTileRefAt(place.x, place.y, 0), nullptr, nullptr);
        // A tile without polygons simply stays out of the mesh.
        if (!traced[i].data)
            continue;

        // With this flag the mesh frees the data when the tile goes. Ownership is therefore given
        // up only after success; on failure the pointer here still frees it.
        if (dtStatusSucceed(
                polygons->addTile(traced[i].data.get(), traced[i].size, DT_TILE_FREE_DATA, 0, nullptr)))
            std::ignore = traced[i].data.release();
        else
            Log::Error("Tile {}, {} of the navigation mesh could not be added", place.x, place.y);
    }
}

bool NavMesh::Reshape(std::span<const NavCarving> newCarvings,
                      std::span<const NavConnection> newConnections) {
    std::vector<NavTile*> stale;
    const auto markTiles = [&](auto isTouched) {
        for (NavTile& tile : tiles) {
            // Listed once even if several changes touch it, or two jobs would trace the same tile.
            if (isTouched(tile) && std::ranges::find(stale, &tile) == stale.end())
                stale.push_back(&tile);
        }
    };

    // Compared in both directions: a carving that is gone must give its ground back, and a new one
    // must cut. One that moved counts as both.
    ForEachDifference<NavCarving>(carvings, newCarvings, [&](const NavCarving& carving) {
        markTiles([&](const NavTile& tile) { return tile.Reaches(carving); });
    });
    // Detour stores a connection in the tile where it starts, so the end marks no tile.
    ForEachDifference<NavConnection>(connections, newConnections, [&](const NavConnection& connection) {
        markTiles([&](const NavTile& tile) { return tile.Reaches(connection.start, connection.start); });
    });

    // After the comparison, which needs the old lists, and before Retrace, which reads the new
    // ones.
    carvings.assign(newCarvings.begin(), newCarvings.end());
    connections.assign(newConnections.begin(), newConnections.end());
    Retrace(stale);
    // False also when the lists differ but no tile is reached by the difference.
    return !stale.empty();
}

std::optional<NavPoint> NavMesh::Nearest(const Vec3& position, float maxDistance,
                                         std::uint32_t areaMask) const {
    // Detour visits every tile position in reach, whether or not there is a tile. NaNs end here too.
    const float reach = std::min(maxDistance, 500.0f);
    // A cheap test against the bounds of the whole mesh. Written as a negated <= so that a NaN
    // distance fails it.
    if (!(glm::distance(position, glm::clamp(position, min, max)) <= reach))
        return std::nullopt;

    // Polygons are sorted out by their corners, and a step may rise between those.
    const Vec3 extents(reach, reach + settings.stepHeight, reach);
    const dtQueryFilter filter = FilterFor(areaMask);

    NavPoint nearest;
    query->findNearestPoly(glm::value_ptr(position), glm::value_ptr(extents), &filter, &nearest.polygon,
                           glm::value_ptr(nearest.position));
    // 0 is Detour's number for no polygon. The search covers a box, so its corners are cut off
    // here: with a reach of 1, a point 1 away in both x and z is 1.41 off and is refused.
    if (nearest.polygon == 0 || glm::distance(nearest.position, position) > reach)
        return std::nullopt;
    return nearest;
}

NavCorridor NavMesh::FindCorridor(const NavPoint& from, const NavPoint& to, std::uint32_t areaMask) const {
    const dtQueryFilter filter = FilterFor(areaMask);

    NavCorridor corridor;
    // When the target cannot be reached, Detour ends at the polygon it found closest to it. A way
    // of more than 255 polygons is cut short. Both come out as Partial, since the last polygon is
    // not the target's.
    query->findPath(from.polygon, to.polygon, glm::value_ptr(from.position), glm::value_ptr(to.position),
                    &filter, corridor.polygons.data(), &corridor.count, NavCorridor::mostPolygons);
    if (corridor.count == 0)
        return corridor;

    const std::uint32_t last = corridor.polygons[corridor.count - 1];
    corridor.status = last == to.polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
    // Moves the end onto the last polygon, so that a partial path stops inside its corridor.
    query->closestPointOnPoly(last, glm::value_ptr(to.position), glm::value_ptr(corridor.end), nullptr);
    return corridor;
}

void NavMesh::PullTaut(const Vec3& from, const Vec3& to, std::span<const std::uint32_t> through,
                       std::vector<Vec3>& corners) const {
    // Room for a corner at each polygon and for both ends, which are among the corners. If the
    // query fails, count stays 0 and the list is emptied.
    std::array<Vec3, NavCorridor::mostPolygons + 2> found;
    int count = 0;
    query->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), through.data(),
                            static_cast<int>(through.size()), glm::value_ptr(found.front()), nullptr, nullptr,
                            &count, static_cast<int>(found.size()));
    corners.assign(found.begin(), found.begin() + count);
}

void NavMesh::CalculatePath(const Vec3& from, const Vec3& to, std::uint32_t areaMask, NavPath& path) const {
    // Reset first, so that an early return leaves no old path behind.
    path.status = NavPathStatus::Invalid;
    path.corners.clear();

    const auto start = Nearest(from, 1.0f, areaMask);
    const auto destination = Nearest(to, 1.0f, areaMask);
    if (!start || !destination)
        return;

    const NavCorridor corridor = FindCorridor(*start, *destination, areaMask);
    path.status = corridor.status;
    // Pulled to the corridor's end and not to the destination, which a partial path does not
    // reach. Entries past count are not initialised.
    PullTaut(start->position, corridor.end, std::span(corridor.polygons).first(corridor.count), path.corners);
}

} // namespace Engine
