/*
 * Builds the Detour data of one tile in two stages. Voxelize rasterizes the triangles into ground,
 * clears what lies inside solid boxes, shrinks the rest by the agent's radius and saves the result
 * in uncarvedAreas. Trace starts from that copy each time, cuts the carvings out and traces
 * polygons around what is left, which Pack hands to Detour together with the connections. Voxelize
 * has to run first: before it, or when it finds no geometry, ground is null and Trace returns
 * empty polygons.
 */
#include "engine/navigation/NavTile.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <algorithm>

namespace Engine {
namespace {

/// Fine, so that feet meet the ground. Recast's 13 bits of height then span 160 units.
constexpr float cellHeight = 0.02f;
constexpr float connectionReach = 0.5f;

/// Recast keeps 0 for no ground, and where two surfaces coincide the higher id wins.
constexpr unsigned char notWalkableId = RC_WALKABLE_AREA;

// The added one keeps an area of value 0 from becoming Recast's id for no ground.
unsigned char RecastId(NavArea area) {
    return area == NavArea::NotWalkable ? notWalkableId : static_cast<unsigned char>(area) + 1;
}

// Takes off the one that RecastId added, so that the bit agrees with Navigation::AreaMask: an area
// of value 2 has id 3 and flag 1 << 2, which is 4. Flags have sixteen bits, so walkable areas must
// have values below 16.
unsigned short FlagOf(unsigned char recastId) {
    return recastId == notWalkableId ? 0 : 1 << (recastId - 1);
}

// Rounds up, but forgives a small rounding error: 0.4 in cells of 0.02 gives 20 even if the
// division comes out at 20.00001, while 0.41 gives 21.
int CellsIn(float length, float cellSize) {
    return static_cast<int>(std::ceil(length / cellSize - 0.001f));
}

/// The distance from a convex outline, seen from above; 0 inside it.
float DistanceFrom(std::span<const Vec3> outline, const Vec3& place) {
    const Vec2 point(place.x, place.z);
    float nearest = infinity;
    std::size_t edgesToTheLeft = 0;
    std::size_t edgesToTheRight = 0;

    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3& next = outline[(i + 1) % outline.size()];
        const Vec2 start(outline[i].x, outline[i].z);
        const Vec2 edge = Vec2(next.x, next.z) - start;
        const Vec2 offset = point - start;

        // The lower limit matters for a cylinder, whose outline is one point: its only edge has no
        // length, and this avoids dividing zero by zero. The distance to that point is then the
        // result.
        const float along = glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-9f);
        nearest = std::min(nearest, glm::length(offset - edge * std::clamp(along, 0.0f, 1.0f)));

        // A place inside a convex outline has every edge on the same side. Either side will do,
        // because a mirrored placement reverses the order of the corners.
        const float side = edge.x * offset.y - edge.y * offset.x;
        edgesToTheLeft += side > 0.0f;
        edgesToTheRight += side < 0.0f;
    }

    const bool inside = edgesToTheLeft == outline.size() || edgesToTheRight == outline.size();
    return inside ? 0.0f : nearest;
}

void ClearGroundWhere(rcCompactHeightfield& ground, auto isBlocked) {
    for (int z = 0; z < ground.height; ++z) {
        for (int x = 0; x < ground.width; ++x) {
            const rcCompactCell& cell = ground.cells[x + z * ground.width];
            // A cell's spans, one for each floor above the other, lie together in the shared array
            // from its index on.
            for (int i = cell.index; i < static_cast<int>(cell.index + cell.count); ++i) {
                const Vec3 offset((x + 0.5) * ground.cs, ground.spans[i].y * ground.ch,
                                  (z + 0.5) * ground.cs);
                // Ground is only ever taken away here, so the order of several clearings does not
                // matter.
                if (ground.areas[i] != RC_NULL_AREA && isBlocked(glm::make_vec3(ground.bmin) + offset))
                    ground.areas[i] = RC_NULL_AREA;
            }
        }
    }
}

/// Connections as the parallel arrays that Detour reads.
struct ConnectionArrays {
    // Each connection adds two entries to ends and one to each other array, which is how Detour
    // matches them up.
    explicit ConnectionArrays(std::span<const NavConnection> connections) {
        for (const NavConnection& connection : connections) {
            ends.push_back(connection.start);
            ends.push_back(connection.end);
            radii.push_back(connectionReach);
            areas.push_back(RecastId(connection.area));
            flags.push_back(FlagOf(areas.back()));
            directions.push_back(connection.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }

    // Only pointers are passed on, so this object must outlive the call that reads the parameters.
    // The cast relies on Vec3 being three floats without padding.
    void AddTo(dtNavMeshCreateParams& parameters) const {
        parameters.offMeshConCount = static_cast<int>(radii.size());
        parameters.offMeshConVerts = reinterpret_cast<const float*>(ends.data());
        parameters.offMeshConRad = radii.data();
        parameters.offMeshConAreas = areas.data();
        parameters.offMeshConFlags = flags.data();
        parameters.offMeshConDir = directions.data();
    }

    std::vector<Vec3> ends;
    std::vector<float> radii;
    std::vector<unsigned char> areas;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> directions;
};

} // namespace

NavTile::NavTile(const NavBuildSettings& settings, const Vec3& origin, float top, Vec2i coordinates)
    : settings(settings), coordinates(coordinates) {
    config.cs = settings.cellSize;
    config.ch = cellHeight;
    config.walkableHeight = CellsIn(settings.agentHeight, cellHeight);
    config.walkableClimb = CellsIn(settings.stepHeight, cellHeight);
    config.walkableRadius = CellsIn(settings.agentRadius, config.cs);

    config.maxEdgeLen = cellsAcross / 2;
    config.maxSimplificationError = 1.1f;
    // Both count cells rather than units. Recast drops a patch of fewer than 36 unless it touches
    // the tile's border, where it may go on in the neighbour.
    config.minRegionArea = 6 * 6;
    config.mergeRegionArea = 20 * 20;
    config.detailSampleDist = 3.0f * config.cs;
    config.detailSampleMaxError = 2.0f * cellHeight;

    // A tile sees a little of its neighbours, so that their edges agree.
    config.borderSize = config.walkableRadius + 3;
    config.width = cellsAcross + 2 * config.borderSize;
    config.height = config.width;

    // The border pushes the corner outwards. With a border of 5, tile 1 starts at cell 64 - 5 = 59
    // and is 74 cells wide, so it ends at 133, five past its own last edge at 128.
    const Vec2 first = Vec2(coordinates * cellsAcross - config.borderSize) * config.cs;
    const Vec2 last = first + static_cast<float>(config.width) * config.cs;
    rcVcopy(config.bmin, glm::value_ptr(Vec3(origin.x + first.x, origin.y, origin.z + first.y)));
    rcVcopy(config.bmax, glm::value_ptr(Vec3(origin.x + last.x, top, origin.z + last.y)));
}

bool NavTile::Reaches(const Vec3& min, const Vec3& max) const {
    return min.x <= config.bmax[0] && max.x >= config.bmin[0] && min.z <= config.bmax[2] &&
           max.z >= config.bmin[2];
}

bool NavTile::Reaches(const NavCarving& carving) const {
    Vec3 min(infinity);
    Vec3 max = -min;
    for (const Vec3& point : carving.outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    // Matches the distance that Carve clears, so a tile is not passed over when only the agent's
    // radius reaches into it.
    const float reach = carving.radius + settings.agentRadius;
    return Reaches(min - reach, max + reach);
}

void NavTile::Voxelize(const NavGeometry& geometry) {
    const RecastPtr<rcHeightfield, rcFreeHeightField> heightfield(rcAllocHeightfield());
    rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin, config.bmax,
                        config.cs, config.ch);
    Rasterize(geometry, *heightfield);

    // These filters need the full height spans, so they run before the compact field is made. They
    // let agents step over low things, and remove ledges and places too low to stand in.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);
    // Leaves ground null, which Trace takes as a tile without polygons.
    if (rcGetHeightFieldSpanCount(&context, *heightfield) == 0)
        return;

    ground.reset(rcAllocCompactHeightfield());
    rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield, *ground);

    const std::span areas(ground->areas, ground->spanCount);
    // The id has done its work in rasterizing, where it had to win over coinciding ground. Left in
    // place, it would count as ground from here on.
    std::ranges::replace(areas, notWalkableId, RC_NULL_AREA);
    for (const Mat4& box : geometry.solidBoxes)
        ClearInside(box);

    // Comes after the clearing, so that agents also keep their radius from boxes and unwalkable
    // areas. Carvings come later and add the radius themselves.
    rcErodeWalkableArea(&context, config.walkableRadius, *ground);
    uncarvedAreas.assign(areas.begin(), areas.end());
}

void NavTile::Rasterize(const NavGeometry& geometry, rcHeightfield& heightfield) {
    constexpr int coincidingCells = 2;
    // The small allowance lets a slope of exactly the greatest angle pass: for 45 degrees the
    // limit is 0.706 instead of 0.707.
    const float leastUpward = std::cos(glm::radians(settings.maxSlope)) - 0.001f;

    for (const NavGeometry::Triangle& triangle : geometry.triangles) {
        const auto& [a, b, c] = triangle.corners;
        if (!Reaches(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))))
            continue;

        const Vec3 normal = glm::cross(b - a, c - a);
        // Comparing with the normal's length saves normalizing it, and a triangle without area,
        // whose normal is zero, is no ground. Steep and downward faces are still rasterized, since
        // they must block the way.
        const bool isGround = normal.y > leastUpward * glm::length(normal);
        rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                            isGround ? RecastId(triangle.area) : RC_NULL_AREA, heightfield, coincidingCells);
    }
}

void NavTile::ClearInside(const Mat4& cubeToWorld) {
    const Vec3 center(cubeToWorld[3]);
    // Half the sum of the absolute axes is half the size of the upright box around the cube. A
    // unit cube turned 45 degrees about the vertical reaches 0.707 along x and z.
    const Vec3 extents =
        Vec3(glm::abs(cubeToWorld[0]) + glm::abs(cubeToWorld[1]) + glm::abs(cubeToWorld[2])) / 2.0f;
    if (!Reaches(center - extents, center + extents))
        return;

    const Mat4 worldToCube = glm::inverse(cubeToWorld);
    ClearGroundWhere(*ground, [&](const Vec3& place) {
        // Testing at step height spares the box's own top, and ground that the box covers by less
        // than a step. In its own space the cube runs from -0.5 to 0.5.
        const Vec3 knee(worldToCube * Vec4(place.x, place.y + settings.stepHeight, place.z, 1.0f));
        return glm::all(glm::lessThan(glm::abs(knee), Vec3(0.5f)));
    });
}

void NavTile::Carve(const NavCarving& carving) {
    ClearGroundWhere(*ground, [&](const Vec3& place) {
        // The agent's body must overlap the obstacle in height. For an agent 2 high and an
        // obstacle from 3 to 5, ground at 0 stays, while ground at 1.5 is cleared because the head
        // would reach 3.5.
        const bool isInTheWay = place.y < carving.top && place.y + settings.agentHeight > carving.bottom;
        return isInTheWay && DistanceFrom(carving.outline, place) < carving.radius + settings.agentRadius;
    });
}

NavTile::Polygons NavTile::Trace(std::span<const NavCarving> carvings,
                                 std::span<const NavConnection> connections) {
    if (!ground)
        return {};

    // Undoes the carvings of the last call, so that the hole of an obstacle that moved or went
    // away closes again.
    std::ranges::copy(uncarvedAreas, ground->areas);
    for (const NavCarving& carving : carvings) {
        if (Reaches(carving))
            Carve(carving);
    }

    const RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const RecastPtr<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    const RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());

    // Each step reads what the one before it wrote, and the first to fail ends the chain. A tile
    // that is carved away entirely has no contours, and stops there.
    const bool hasPolygons =
        rcBuildDistanceField(&context, *ground) &&
        rcBuildRegions(&context, *ground, config.borderSize, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *ground, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        contours->nconts > 0 && rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh) &&
        rcBuildPolyMeshDetail(&context, *mesh, *ground, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);

    return hasPolygons ? Pack(*mesh, *detail, connections) : Polygons{};
}

NavTile::Polygons NavTile::Pack(rcPolyMesh& mesh, rcPolyMeshDetail& detail,
                                std::span<const NavConnection> connections) const {
    for (int i = 0; i < mesh.npolys; ++i)
        mesh.flags[i] = FlagOf(mesh.areas[i]);

    // Recast lifts the detail one cell above the polygons that it refines.
    for (int i = 0; i < detail.nverts; ++i)
        detail.verts[i * 3 + 1] -= config.ch;

    dtNavMeshCreateParams parameters{};
    parameters.verts = mesh.verts;
    parameters.vertCount = mesh.nverts;
    parameters.polys = mesh.polys;
    parameters.polyAreas = mesh.areas;
    parameters.polyFlags = mesh.flags;
    parameters.polyCount = mesh.npolys;
    parameters.nvp = mesh.nvp;

    parameters.detailMeshes = detail.meshes;
    parameters.detailVerts = detail.verts;
    parameters.detailVertsCount = detail.nverts;
    parameters.detailTris = detail.tris;
    parameters.detailTriCount = detail.ntris;

    // Detour takes these in world units, while config holds them in cells.
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.stepHeight;
    parameters.tileX = coordinates.x;
    // Detour's second tile axis is the world's z.
    parameters.tileY = coordinates.y;
    parameters.cs = config.cs;
    parameters.ch = config.ch;
    // Recast has already taken the border off these bounds, so neighbouring tiles meet without
    // overlapping.
    rcVcopy(parameters.bmin, mesh.bmin);
    rcVcopy(parameters.bmax, mesh.bmax);

    // All connections can be passed to each tile, as Detour stores one only in the tile where it
    // starts.
    const ConnectionArrays connectionArrays(connections);
    connectionArrays.AddTo(parameters);

    unsigned char* data = nullptr;
    Polygons polygons;
    // On failure the data stays null and the size 0, the same answer as for a tile without ground.
    if (dtCreateNavMeshData(&parameters, &data, &polygons.size))
        polygons.data.reset(data);
    return polygons;
}

} // namespace Engine
