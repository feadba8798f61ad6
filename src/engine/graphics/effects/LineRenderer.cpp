/*
 * Builds a camera-facing ribbon with two vertices for each point and a quad between neighbours.
 * MeshFor rebuilds it on every call, since its shape depends on the camera.
 */
#include "engine/graphics/effects/LineRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Quality.h"

namespace Engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("points", &LineRenderer::points);
    type.Field("usesWorldSpace", &LineRenderer::usesWorldSpace);
    type.Field("width", &LineRenderer::width);
    type.Field("color", &LineRenderer::color);
}

void LineRenderer::OnCreate() {
    if (SharedMaterials().empty())
        SetSharedMaterial(Material::PlainTransparent());
}

Mat4 LineRenderer::ModelMatrix() const {
    // Points in world space are already where they belong, so the transform must not move them
    // again.
    return usesWorldSpace ? Mat4(1) : Renderer::ModelMatrix();
}

Bounds LineRenderer::MeshBounds() const {
    Bounds bounds = BoundsAround(points);
    // The ribbon may turn any way, so the bounds grow by half its width on every axis.
    bounds.extents += width / 2;
    return bounds;
}

const Mesh* LineRenderer::MeshFor(const Camera& camera) {
    if (points.size() < 2)
        return nullptr;

    // The eye is brought into the space of the points, where the ribbon is built.
    const Vec3 eye = TransformPoint(glm::inverse(ModelMatrix()), camera.GetTransform().Position());
    const auto last = static_cast<std::uint32_t>(points.size() - 1);
    MeshData& data = ribbon.Edit();
    data.Clear();

    // Where no samples smooth the edges, a line narrower than a pixel would break into dashes: it is drawn a pixel
    // wide instead, and fainter by as much, so that it covers as much of the picture as it should.
    const bool widensThinLines = Quality::Current().samples <= 1;
    const float pixelsHigh = static_cast<float>(camera.PixelSize().y);
    const Vec4 linear = color.Linear().Rgba();
    for (std::uint32_t i = 0; i <= last; ++i) {
        // The height in view at this point's distance, divided by the rows of pixels.
        const float pixel = 2 * camera.HalfSizeAt(glm::distance(points[i], eye)).y / pixelsHigh;
        const float halfWidth = widensThinLines ? std::max(width / 2, pixel / 2) : width / 2;
        // A width of 0.01 where a pixel measures 0.04 is drawn 0.04 wide with a quarter of the
        // alpha. The lower limit avoids dividing by zero.
        const Vec4 shade{Vec3(linear), linear.a * width / 2 / std::max(halfWidth, 1e-6f)};

        // From the previous point to the next, held at the ends; taking the maximum first keeps
        // the unsigned index from wrapping below zero.
        const Vec3 heading = points[std::min(i + 1, last)] - points[std::max(i, 1u) - 1];
        const Vec3 across = Normalized(glm::cross(heading, points[i] - eye)) * halfWidth;
        const float along = static_cast<float>(i) / last;
        data.positions.insert(data.positions.end(), {points[i] + across, points[i] - across});
        data.uvs.insert(data.uvs.end(), {{along, 0}, {along, 1}});
        data.colors.insert(data.colors.end(), {shade, shade});
        if (i < last)
            data.AddQuad(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
    }
    return &ribbon;
}

} // namespace Engine
