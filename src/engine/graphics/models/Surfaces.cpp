/*
 * Builds the triangle meshes of the basic surfaces and reworks finished ones. Each builder
 * describes its surface as rows of vertices, which AddSheet joins, or as a flat outline, which
 * AddPolygon cuts up; both go through AddVertex and AddTriangle. Vertices need their normals
 * before they are joined, since the normals decide which way a triangle is wound. Subdivide and
 * Facet then change a mesh in place, and have to run before colours or texture coordinates are
 * added, because they fill in positions and normals alone. Unusable input throws
 * std::invalid_argument.
 */
#include "engine/graphics/models/Surfaces.h"

#include "engine/base/Rotation.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>

namespace Engine::Surfaces {
namespace {

// Edges that turn by more than 50 degrees get a hard crease. The 45 degree corners of an octagon
// are shaded smooth, the 60 degree ones of a hexagon are not.
const float creaseCosine = std::cos(50.0f * degreesToRadians);
// Checked at each added vertex, so that a tiny cell length ends Subdivide with an error before it
// eats up the memory.
constexpr std::size_t maxVertices = 500'000;

struct Vertex {
    Vec3 position;
    Vec3 normal;
};

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
    Vec2 inset; ///< Moving by this takes the point one unit inside both of its edges.
};

void Require(bool condition, const char* cause) {
    if (!condition)
        throw std::invalid_argument(cause);
}

std::uint32_t AddVertex(MeshData& surface, const Vertex& vertex) {
    Require(surface.positions.size() < maxVertices, "the shape has too many vertices");
    surface.positions.push_back(vertex.position);
    surface.normals.push_back(vertex.normal);
    return static_cast<std::uint32_t>(surface.positions.size() - 1);
}

// Perpendicular to the triangle, on the side given by its winding, and twice its area in length.
Vec3 AreaVector(const MeshData& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::vector<Vec3>& points = surface.positions;
    return glm::cross(points[b] - points[a], points[c] - points[a]);
}

/// Winds the triangle to face the way its normals do. One without area, as at a pole, is left out.
void AddTriangle(MeshData& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 area = AreaVector(surface, a, b, c);
    const float longestEdge = std::max(glm::distance(surface.positions[a], surface.positions[b]),
                                       glm::distance(surface.positions[a], surface.positions[c]));
    // Twice the area divided by an edge is the height above that edge, so this drops triangles
    // flatter than 1e-5 units. With all corners in one place both sides are 0, which is why the
    // test includes equality.
    if (glm::length(area) <= longestEdge * 1e-5f)
        return;

    // Callers may therefore pass the corners in either order, as long as the normals point
    // outwards.
    if (glm::dot(area, surface.normals[a] + surface.normals[b] + surface.normals[c]) < 0)
        std::swap(b, c);
    surface.indices.insert(surface.indices.end(), {a, b, c});
}

/// Joins rows of vertices into a sheet, which may close on itself from the last column to the first.
template<class VertexAt>
void AddSheet(MeshData& surface, int rows, int columns, bool isClosed, VertexAt vertexAt) {
    // The mesh may already hold other pieces, so indices count from here.
    const auto first = static_cast<std::uint32_t>(surface.positions.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            AddVertex(surface, vertexAt(row, column));
    }

    // In a closed sheet the column after the last wraps round to 0. An open one stops a column
    // earlier and never wraps.
    const auto index = [&](int row, int column) { return first + row * columns + column % columns; };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < (isClosed ? columns : columns - 1); ++column) {
            // Where a whole row meets in one point, one of the cell's two triangles has no area
            // and AddTriangle drops it, so poles need no case of their own.
            AddTriangle(surface, index(row, column), index(row + 1, column), index(row + 1, column + 1));
            AddTriangle(surface, index(row, column), index(row + 1, column + 1), index(row, column + 1));
        }
    }
}

// Above 0 where b points anticlockwise of a, 0 where they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Triangulates an anticlockwise polygon by cutting off its ears.
void AddPolygon(MeshData& surface, std::span<const Vec2> corners, float z, Vec3 normal) {
    const auto first = static_cast<std::uint32_t>(surface.positions.size());
    for (const Vec2& corner : corners)
        AddVertex(surface, {{corner, z}, normal});

    // The corners not yet cut off, in order. For a square, the first ear takes 0, 1, 2 and removes
    // 1, which leaves 0, 2, 3 as the last triangle.
    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto at = [&](std::size_t i) { return left[i % left.size()]; };
    const auto isEar = [&](std::size_t i) {
        const Vec2 a = corners[at(i)];
        const Vec2 b = corners[at(i + 1)];
        const Vec2 c = corners[at(i + 2)];
        const auto isInside = [&](std::uint32_t other) {
            const Vec2 p = corners[other];
            // Points on an edge count as inside, but one that coincides with a corner does not, or
            // the ear's own corners would rule it out.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, isInside);
    };

    while (left.size() >= 3) {
        std::size_t ear = 0;
        // An outline that does not cross itself has an ear, so running out of candidates means
        // that it does. The last three corners are taken without a test.
        while (left.size() > 3 && !isEar(ear))
            Require(++ear < left.size(), "an outline must not cross itself");

        AddTriangle(surface, first + at(ear), first + at(ear + 1), first + at(ear + 2));
        // Only the ear's middle corner goes; its neighbours now share an edge. The remainder
        // handles an ear that starts at the last corner left.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((ear + 1) % left.size()));
    }
}

/// Normals point to the right of the way of travel. A sharp corner comes twice, once for each side.
std::vector<OutlinePoint> WithNormals(std::span<const Vec2> points, bool isClosed) {
    const int count = static_cast<int>(points.size());
    const auto edgeNormal = [&](int edge) {
        // An open line has no edge before its first point or after its last, so the nearest edge
        // stands in, and both ends get that edge's normal.
        const int from = isClosed ? Modulo(edge, count) : Clamp(edge, 0, count - 2);
        const Vec2 direction = Normalized(points[(from + 1) % count] - points[from]);
        // Travel straight up, (0, 1), gives (1, 0). An anticlockwise polygon thus faces outwards,
        // as does a lathe's profile drawn from bottom to top.
        return Vec2(direction.y, -direction.x);
    };

    std::vector<OutlinePoint> outline;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = edgeNormal(i - 1);
        const Vec2 after = edgeNormal(i);
        // Solves for the move that goes one unit against both normals. For a square corner with
        // normals (1, 0) and (0, 1) it is (-1, -1). The floor of 0.3 limits it to about 2.6 units
        // at a sharp spike, where the divisor nears 0.
        const Vec2 inset = -(before + after) / std::max(1.0f + glm::dot(before, after), 0.3f);
        if (glm::dot(before, after) >= creaseCosine) {
            outline.push_back({points[i], Normalized(before + after), inset});
        } else {
            // The two points share a position, so the sheet's cells between them have no area and
            // vanish, while each side keeps its own normal.
            outline.push_back({points[i], before, inset});
            outline.push_back({points[i], after, inset});
        }
    }
    return outline;
}

// The sum is twice the signed area, below 0 for a clockwise outline. Both the ear test and the
// outward normals depend on this order.
std::vector<Vec2> Anticlockwise(std::span<const Vec2> polygon) {
    float doubleArea = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        doubleArea += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);

    std::vector<Vec2> corners(polygon.begin(), polygon.end());
    if (doubleArea < 0)
        std::ranges::reverse(corners);
    return corners;
}

// A cubic through every given point, whose slope at each is half the step between its neighbours.
// A piece leaves out its end, where the next one starts, so 3 points in 4 steps give 12 points
// when closed, and 9 when open with the last one added.
template<class Point>
std::vector<Point> Spline(std::span<const Point> points, int steps, bool isClosed) {
    const int count = static_cast<int>(points.size());
    if (steps <= 1 || count < 3)
        return {points.begin(), points.end()};

    const auto at = [&](int i) { return points[isClosed ? Modulo(i, count) : Clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Point leaving = (at(i + 1) - at(i - 1)) * 0.5f;
        const Point arriving = (at(i + 2) - at(i)) * 0.5f;
        const Point chord = at(i + 1) - at(i);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(at(i) + leaving * t + (3.0f * chord - 2.0f * leaving - arriving) * (t * t) +
                            (leaving + arriving - 2.0f * chord) * (t * t * t));
        }
    }

    if (!isClosed)
        curve.push_back(points.back());
    return curve;
}

// Spreads the radii evenly along the path, however many points it has. With 3 radii, a share of
// 0.75 falls at 1.5, halfway between the second and third. At a share of 1 the upper index is held
// to the last radius.
float RadiusAt(std::span<const float> radii, float share) {
    const float place = share * static_cast<float>(radii.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(radii[index], radii[std::min(index + 1, radii.size() - 1)], place - std::floor(place));
}

} // namespace

MeshData RoundedBox(Vec3 size, float bevel, int steps) {
    Require(std::min({size.x, size.y, size.z}) > 0, "a box needs three sizes above 0");
    // More than half the smallest side would turn the inner box inside out.
    bevel = Clamp(bevel, 0.0f, std::min({size.x, size.y, size.z}) / 2);
    steps = bevel > 0 ? std::max(steps, 1) : 1;

    // A sphere cut into its eight octants, which are moved out to the corners.
    const Vec3 inner = size / 2.0f - bevel;
    const int ring = steps + 1;
    const float stepAngle = pi / 2 / steps;
    const auto vertexAt = [&](int row, int column) {
        // The row at the equator and the columns between quadrants come twice, once for each
        // octant beside them. Once the octants are moved apart, the cells between these twins
        // become the flat sides. Without a bevel each octant shrinks to its corner, and the twins'
        // different normals make the edges hard.
        const int half = row / ring;
        const int quadrant = column / ring;
        const float latitude = (row - half) * stepAngle - pi / 2;
        const float longitude = (column - quadrant) * stepAngle;
        const Vec3 normal(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                          std::cos(latitude) * std::sin(longitude));
        const Vec3 corner(quadrant % 3 == 0 ? 1 : -1, half == 0 ? -1 : 1, quadrant < 2 ? 1 : -1);
        return Vertex{corner * inner + normal * bevel, normal};
    };

    MeshData surface;
    AddSheet(surface, 2 * ring, 4 * ring, true, vertexAt);
    // The first and last rows shrink to the four corners of the bottom and the top, which the
    // sheet leaves open. Two triangles close each.
    for (const int row : {0, 2 * ring - 1}) {
        const auto corner = [&](int quadrant) {
            return static_cast<std::uint32_t>((row * 4 + quadrant) * ring);
        };
        AddTriangle(surface, corner(0), corner(1), corner(2));
        AddTriangle(surface, corner(0), corner(2), corner(3));
    }
    return surface;
}

MeshData Ellipsoid(Vec3 size, int segments) {
    Require(std::min({size.x, size.y, size.z}) > 0, "a sphere needs three sizes above 0");
    Require(segments >= 3, "a sphere needs at least 3 segments");

    // Bands span half a turn and segments a whole one, so fewer are needed: 12 segments give 8
    // bands.
    const int bands = std::max(segments * 2 / 3, 2);
    MeshData surface;
    AddSheet(surface, bands + 1, segments, true, [&](int row, int column) {
        const float latitude = pi * row / bands - pi / 2;
        const float longitude = 2 * pi * column / segments;
        // The cosine of a rounded pi / 2 is not quite 0, so the poles are set to it and their
        // points coincide exactly.
        const float radius = row == 0 || row == bands ? 0.0f : std::cos(latitude);
        const Vec3 unit(radius * std::sin(longitude), std::sin(latitude), -radius * std::cos(longitude));
        // Normals divide by the size where positions multiply by it, or a flattened sphere would
        // not be lit at right angles to its surface.
        return Vertex{unit * size / 2.0f, glm::normalize(unit / size)};
    });
    return surface;
}

MeshData Lathe(std::span<const Vec2> profile, int segments, float arcDegrees) {
    Require(profile.size() >= 2, "a lathe needs at least 2 points");
    Require(segments >= 1, "a lathe needs at least 1 segment");

    const std::vector<OutlinePoint> outline = WithNormals(profile, false);
    const bool isClosed = arcDegrees >= 360.0f;
    const auto vertexAt = [&](int row, int column) {
        const float angle = arcDegrees * degreesToRadians * column / segments;
        const Vec3 outwards(std::sin(angle), 0, -std::cos(angle));
        const OutlinePoint& point = outline[row];
        return Vertex{outwards * point.position.x + Axis::up * point.position.y,
                      outwards * point.normal.x + Axis::up * point.normal.y};
    };

    MeshData surface;
    // A full turn joins its last column to the first. A part of one needs a column at both ends:
    // 12 segments take 13.
    AddSheet(surface, static_cast<int>(outline.size()), isClosed ? segments : segments + 1, isClosed,
             vertexAt);
    return surface;
}

MeshData Extrusion(std::span<const Vec2> polygon, float depth, float bevel) {
    Require(polygon.size() >= 3, "an extrusion needs at least 3 points");
    const std::vector<Vec2> corners = Anticlockwise(polygon);

    MeshData surface;
    // Without depth there is a single face, seen from one side only.
    if (depth <= 0) {
        AddPolygon(surface, corners, 0, -Axis::forward);
        return surface;
    }

    bevel = Clamp(bevel, 0.0f, depth / 2);
    const std::vector<OutlinePoint> outline = WithNormals(corners, true);
    // The rows run from one face to the other: its edge, both ends of the side wall, then the
    // other edge. A depth of 1 with a bevel of 0.1 puts them at -0.5, -0.4, 0.4 and 0.5. Without a
    // bevel the outer strips have no area and drop out.
    AddSheet(surface, 4, static_cast<int>(outline.size()), true, [&](int row, int column) {
        const OutlinePoint& point = outline[column];
        const float side = row < 2 ? -1.0f : 1.0f;
        if (row == 0 || row == 3)
            return Vertex{{point.position + point.inset * bevel, side * depth / 2}, Axis::forward * side};
        return Vertex{{point.position, side * (depth / 2 - bevel)}, {point.normal, 0}};
    });

    std::vector<Vec2> face;
    for (const OutlinePoint& point : outline)
        face.push_back(point.position + point.inset * bevel);
    // Sharp corners come twice in the outline with the same inset, always side by side, so a
    // square's 8 points become 4 again.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    for (const float side : {-1.0f, 1.0f})
        AddPolygon(surface, face, side * depth / 2, Axis::forward * side);
    return surface;
}

MeshData Tube(std::span<const Vec3> path, std::span<const float> radii, int segments) {
    Require(path.size() >= 2 && !radii.empty(), "a tube needs at least 2 points and a radius");
    Require(segments >= 3, "a tube needs at least 3 segments");

    // Each frame is the last one turned as little as possible, so that the tube does not twist.
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Quat> frames;
    for (int i = 0; i <= last; ++i) {
        // Adding the directions of the two segments that meet here tilts the ring halfway into the
        // bend.
        const Vec3 heading = Normalized(path[i] - path[std::max(i - 1, 0)]) +
                             Normalized(path[std::min(i + 1, last)] - path[i]);
        const Quat before = frames.empty() ? LookRotation(heading) : frames.back();
        frames.push_back(FromToRotation(before * Axis::forward, heading) * before);
    }

    // One more row at each end draws together into a shallow dome.
    MeshData surface;
    AddSheet(surface, last + 3, segments, true, [&](int row, int column) {
        // Rows 1 to last + 1 are the path's points; the row before and the row after reuse the end
        // points for the caps.
        const int i = Clamp(row - 1, 0, last);
        const float radius = RadiusAt(radii, static_cast<float>(i) / last);
        if (row == 0 || row == last + 2) {
            const Vec3 outwards = frames[i] * Axis::forward * (row == 0 ? -1.0f : 1.0f);
            return Vertex{path[i] + outwards * radius * 0.4f, outwards};
        }

        const float angle = 2 * pi * column / segments;
        const Vec3 normal = frames[i] * Vec3(std::sin(angle), std::cos(angle), 0);
        return Vertex{path[i] + normal * radius, normal};
    });

    // One entry for each vertex, in the order in which AddSheet added them. MergeShapes drops the
    // stream if its size no longer matches the positions, as after Subdivide has added some.
    for (int row = 0; row < last + 3; ++row) {
        const float radius = RadiusAt(radii, static_cast<float>(Clamp(row - 1, 0, last)) / last);
        surface.extras[0].insert(surface.extras[0].end(), segments, Vec4(radius, 0, 0, 0));
    }
    return surface;
}

// Spline cannot deduce its point type from a vector, so these overloads let callers pass one.
std::vector<Vec2> Smoothed(std::span<const Vec2> points, int steps, bool isClosed) {
    return Spline(points, steps, isClosed);
}

std::vector<Vec3> Smoothed(std::span<const Vec3> points, int steps, bool isClosed) {
    return Spline(points, steps, isClosed);
}

void Subdivide(MeshData& surface, float maxEdge) {
    // Keyed by the edge with its lower index first, so that the triangles on both sides share one
    // midpoint and no gap opens.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    const auto midpointOf = [&](std::uint32_t a, std::uint32_t b) {
        const auto [entry, isNew] = midpoints.try_emplace({std::min(a, b), std::max(a, b)});
        if (isNew) {
            entry->second = AddVertex(surface, {(surface.positions[a] + surface.positions[b]) / 2.0f,
                                                Normalized(surface.normals[a] + surface.normals[b])});
        }
        return entry->second;
    };

    // Whether an edge is split depends on its length alone, so both of its triangles agree.
    std::vector<std::uint32_t>& indices = surface.indices;
    // Stays on a triangle, halving its longest edge, until that is short enough, then moves on.
    // The other halves go to the end of the list and are reached later, as the size is read anew
    // each time. This ends only for a maxEdge above 0.
    for (std::size_t first = 0; first < indices.size();) {
        const auto corner = [&](int i) { return indices[first + i % 3]; };
        const auto lengthOf = [&](int edge) {
            return glm::distance(surface.positions[corner(edge)], surface.positions[corner(edge + 1)]);
        };

        const int longest = std::ranges::max({0, 1, 2}, {}, lengthOf);
        if (lengthOf(longest) <= maxEdge) {
            first += 3;
            continue;
        }

        const std::uint32_t middle = midpointOf(corner(longest), corner(longest + 1));
        // Of a triangle a, b, c with a-b the longest, m, b, c is appended and a, m, c stays in
        // place, both wound as before.
        indices.insert(indices.end(), {middle, corner(longest + 1), corner(longest + 2)});
        indices[first + (longest + 1) % 3] = middle;
    }
}

// Gives each triangle three vertices of its own, since a shared vertex could hold only one normal.
void Facet(MeshData& surface) {
    MeshData faceted;
    for (std::size_t first = 0; first < surface.indices.size(); first += 3) {
        const std::span corners(&surface.indices[first], 3);
        // Follows the winding that AddTriangle chose, so the flat normal faces the same way as the
        // smooth ones did.
        const Vec3 normal = glm::normalize(AreaVector(surface, corners[0], corners[1], corners[2]));
        for (const std::uint32_t corner : corners)
            faceted.indices.push_back(AddVertex(faceted, {surface.positions[corner], normal}));
    }
    surface = std::move(faceted);
}

} // namespace Engine::Surfaces
