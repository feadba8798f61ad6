/*
 * Splits a mesh into charts, each with a linear map from canvas space to UV, and uses them to find
 * the tiles a stamp may touch. The constructor feeds triangles to AddTriangle in index order and
 * sums their UV area to detect seams. AddFootprint then boxes the stamp in each chart that it
 * reaches.
 */
#include "game/painting/drawing/UvAtlas.h"

#include <algorithm>

namespace Marovane::Painting {
namespace {

/// Far less than a texel.
constexpr float UvTolerance = 1e-5f;

/// The half extents of the box around a parallelepiped, given the half of each of its edges as columns.
template<class Matrix>
auto HalfExtents(const Matrix& halfEdges) {
    return glm::abs(halfEdges[0]) + glm::abs(halfEdges[1]) + glm::abs(halfEdges[2]);
}

} // namespace

UvAtlas::UvAtlas(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    // Without UVs there are no charts, so footprints add nothing, and hasSeams stays true.
    if (data.uvs.empty())
        return;

    double coveredArea = 0.0;
    const auto indices = mesh.Indices(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corners = indices.subspan(i, 3);
        const std::array uvs{data.uvs[corners[0]], data.uvs[corners[1]], data.uvs[corners[2]]};
        AddTriangle({data.positions[corners[0]], data.positions[corners[1]], data.positions[corners[2]]},
                    uvs);
        // Half the determinant is the triangle's area in UV space. Two triangles that fill the
        // texture add 0.5 each, which leaves no seams.
        coveredArea += std::abs(glm::determinant(glm::mat2(uvs[1] - uvs[0], uvs[2] - uvs[0]))) / 2.0;
    }
    hasSeams = coveredArea < 1.0 - UvTolerance;
}

void UvAtlas::AddTriangle(const std::array<Vec3, 3>& corners, const std::array<Vec2, 3>& uvs) {
    const Vec3 firstEdge = corners[1] - corners[0];
    const Vec3 secondEdge = corners[2] - corners[0];
    const Vec3 normal = glm::cross(firstEdge, secondEdge);
    // A triangle without area has no normal, and its edges could not be inverted below.
    if (glm::length(normal) < 1e-12f)
        return;

    const auto fitsLastChart = [&](int corner) {
        return glm::distance(charts.back().UvAt(corners[corner]), uvs[corner]) < UvTolerance;
    };
    if (charts.empty() || !std::ranges::all_of(std::array{0, 1, 2}, fitsLastChart)) {
        const glm::mat3 edges(firstEdge, secondEdge, glm::normalize(normal));
        // The inverse turns an offset into amounts of the two edges and the normal, and this
        // matrix turns those into UV. The zero column makes height above the plane count for
        // nothing.
        const glm::mat3x2 uvEdges(uvs[1] - uvs[0], uvs[2] - uvs[0], Vec2(0.0f));
        charts.push_back({corners[0], uvs[0], uvEdges * glm::inverse(edges), corners[0], corners[0]});
    }

    Chart& chart = charts.back();
    for (const Vec3& corner : corners) {
        chart.lowest = glm::min(chart.lowest, corner);
        chart.highest = glm::max(chart.highest, corner);
    }
}

void UvAtlas::AddFootprint(const CanvasStamp& stamp, Vec2 margin, TileRegion& region) const {
    glm::mat3 halfEdges = glm::mat3_cast(stamp.angle);
    for (int axis = 0; axis < 3; ++axis)
        halfEdges[axis] *= stamp.bounds[axis];
    const Vec3 reach = HalfExtents(halfEdges);

    for (const Chart& chart : charts) {
        // If the chart's box ends at x = 1, a stamp at 1.5 that reaches 0.3 is skipped, since the
        // gap is 0.5.
        const Vec3 nearest = glm::clamp(stamp.point, chart.lowest, chart.highest);
        if (glm::any(glm::greaterThan(glm::abs(nearest - stamp.point), reach)))
            continue;

        const Vec2 centre = chart.UvAt(stamp.point);
        const Vec2 reachInUv = HalfExtents(chart.toUv * halfEdges) + margin;
        region.Add(centre - reachInUv, centre + reachInUv);
    }
}

} // namespace Marovane::Painting
