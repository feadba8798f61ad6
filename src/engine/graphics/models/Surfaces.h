#pragma once

#include "engine/graphics/Mesh.h"

/// The parametric shapes that models are made of, as positions, normals and triangles.
/// Each throws std::invalid_argument for parameters that describe no surface.
namespace Engine::Surfaces {

/// Centred. The edges are rounded in `steps` facets; one is enough for a small bevel.
MeshData RoundedBox(Vec3 size, float bevel, int steps);

/// Centred, with its poles on the y axis.
MeshData Ellipsoid(Vec3 size, int segments);

/// Turns a profile of (radius, height) about the y axis, from -z towards +x. The outside is on the right as
/// one walks the profile: from the bottom up for a vase. Corners sharper than 50 degrees stay sharp.
MeshData Lathe(std::span<const Vec2> profile, int segments, float arcDegrees);

/// Pushes a simple polygon in x and y along z, half of `depth` each way. With no depth it is one face,
/// towards -z.
MeshData Extrusion(std::span<const Vec2> outline, float depth, float bevel);

/// Follows a path with closed ends. The radii are spread evenly from its start to its end; each vertex has its
/// radius in `extras[0].x`.
MeshData Tube(std::span<const Vec3> path, std::span<const float> radii, int segments);

/// A Catmull-Rom spline through the points, in `steps` pieces from each to the next.
std::vector<Vec2> Smoothed(std::span<const Vec2> points, int steps, bool isClosed);
std::vector<Vec3> Smoothed(std::span<const Vec3> points, int steps, bool isClosed);

/// Splits triangles until no edge is longer than `maxEdge`, leaving no cracks.
void Subdivide(MeshData& surface, float maxEdge);

/// Gives every triangle vertices and a normal of its own.
void Facet(MeshData& surface);

} // namespace Engine::Surfaces
