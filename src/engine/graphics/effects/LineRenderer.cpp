#include "engine/graphics/effects/LineRenderer.h"

#include "engine/graphics/Camera.h"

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
    return usesWorldSpace ? Mat4(1) : Renderer::ModelMatrix();
}

Bounds LineRenderer::MeshBounds() const {
    Bounds bounds = BoundsAround(points);
    bounds.extents += width / 2;
    return bounds;
}

const Mesh* LineRenderer::MeshFor(const Camera& camera) {
    if (points.size() < 2)
        return nullptr;

    const Vec3 eye = TransformPoint(glm::inverse(ModelMatrix()), camera.GetTransform().Position());
    const auto last = static_cast<std::uint32_t>(points.size() - 1);
    MeshData& data = ribbon.Edit();
    data.Clear();

    for (std::uint32_t i = 0; i <= last; ++i) {
        const Vec3 heading = points[std::min(i + 1, last)] - points[std::max(i, 1u) - 1];
        const Vec3 across = Normalized(glm::cross(heading, points[i] - eye)) * (width / 2);
        const float along = static_cast<float>(i) / last;
        data.positions.insert(data.positions.end(), {points[i] + across, points[i] - across});
        data.uvs.insert(data.uvs.end(), {{along, 0}, {along, 1}});
        if (i < last)
            data.AddQuad(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
    }

    data.colors.assign(data.positions.size(), color.Linear().Rgba());
    return &ribbon;
}

} // namespace Engine
