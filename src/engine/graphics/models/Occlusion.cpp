#include "engine/graphics/models/Occlusion.h"

#include "engine/base/Jobs.h"
#include "engine/base/Rotation.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {
namespace {

constexpr int rayCount = 24;
constexpr float cellsPerReach = 12.0f;
constexpr float maxCellsPerSide = 256.0f;

/// A vertex that is buried in another shape must not cast a black smear across its visible triangles.
constexpr float maxBlocked = 0.6f;

/// Light that reaches a corner has bounced off warm plaster, so blue is lost first.
const Vec3 absorption{0.9f, 1.0f, 1.05f};

/// The cells of a grid that a mesh's surface passes through.
class SurfaceGrid {
public:
    SurfaceGrid(const MeshData& mesh, float wantedCellSize) {
        const Bounds bounds = BoundsAround(mesh.positions);
        const Vec3 size = bounds.Size();
        cellSize = std::max(wantedCellSize, std::max({size.x, size.y, size.z}) / maxCellsPerSide);
        origin = bounds.Min() - cellSize / 2;
        counts = Vec3i(size / cellSize) + 2;
        cells.resize(static_cast<std::size_t>(counts.x) * counts.y * counts.z);

        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Fill(mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                 mesh.positions[mesh.indices[i + 2]]);
        }
    }

    float CellSize() const { return cellSize; }

    bool IsFilled(Vec3 point) const {
        const Vec3 place = (point - origin) / cellSize;
        const bool isInside =
            glm::all(glm::greaterThanEqual(place, Vec3(0))) && glm::all(glm::lessThan(place, Vec3(counts)));
        return isInside && cells[IndexOf(Vec3i(place))];
    }

private:
    void Fill(Vec3 a, Vec3 b, Vec3 c) {
        const auto stepsAlong = [&](Vec3 edge) { return CeilToInt(glm::length(edge) / cellSize * 1.5f) + 1; };
        const int rows = std::max(stepsAlong(b - a), stepsAlong(c - a));
        for (int row = 0; row <= rows; ++row) {
            const Vec3 from = Lerp(a, b, static_cast<float>(row) / rows);
            const Vec3 to = Lerp(a, c, static_cast<float>(row) / rows);
            const int steps = stepsAlong(to - from);
            for (int step = 0; step <= steps; ++step) {
                const Vec3 point = Lerp(from, to, static_cast<float>(step) / steps);
                cells[IndexOf(Vec3i((point - origin) / cellSize))] = true;
            }
        }
    }

    std::size_t IndexOf(Vec3i cell) const {
        return (static_cast<std::size_t>(cell.z) * counts.y + cell.y) * counts.x + cell.x;
    }

    float cellSize = 0;
    Vec3 origin{0};
    Vec3i counts{0};
    std::vector<std::uint8_t> cells;
};

/// A sunflower spiral lifted onto the hemisphere about +z, which spreads the rays as light arrives.
std::array<Vec3, rayCount> HemisphereRays() {
    constexpr float goldenAngle = 2.39996323f;

    std::array<Vec3, rayCount> rays{};
    for (int i = 0; i < rayCount; ++i) {
        const float radius = std::sqrt((i + 0.5f) / rayCount);
        rays[i] = {radius * std::cos(i * goldenAngle), radius * std::sin(i * goldenAngle),
                   std::sqrt(1 - radius * radius)};
    }
    return rays;
}

/// 1 for a surface right at the ray's start, falling to 0 at the limit of the reach.
float Blockage(const SurfaceGrid& grid, const Ray& ray, const OcclusionSettings& settings) {
    for (float distance = 0; distance < settings.reach; distance += grid.CellSize() * 0.8f) {
        const Vec3 point = ray.PointAt(distance);
        if (grid.IsFilled(point) || (settings.hasGround && point.y < 0)) {
            const float share = distance / settings.reach;
            return 1 - share * share;
        }
    }
    return 0;
}

/// Blends each vertex with the triangles around it, which hides the coarseness of the grid and of the mesh.
void Blur(const MeshData& mesh, std::vector<float>& values) {
    std::vector<Vec2> sums(values.size(), Vec2(0));
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::span corners(&mesh.indices[first], 3);
        const float mean = (values[corners[0]] + values[corners[1]] + values[corners[2]]) / 3;
        for (const std::uint32_t corner : corners)
            sums[corner] += Vec2(mean, 1);
    }

    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = (sums[i].x + values[i] * 2) / (sums[i].y + 2);
}

} // namespace

void OcclusionSettings::Describe(TypeBuilder<OcclusionSettings>& type) {
    type.Field("strength", &OcclusionSettings::strength).Range(0.0f, 1.0f);
    type.Field("reach", &OcclusionSettings::reach).Range(0.01f, 100.0f);
    type.Field("hasGround", &OcclusionSettings::hasGround);
}

void BakeOcclusion(MeshData& mesh, const OcclusionSettings& settings) {
    if (settings.strength <= 0 || mesh.positions.empty())
        return;

    const SurfaceGrid grid(mesh, settings.reach / cellsPerReach);
    const std::array<Vec3, rayCount> rays = HemisphereRays();
    std::vector<float> blocked(mesh.positions.size());
    const auto measure = [&](int vertex) {
        // Starting more than a cell's diagonal out, no ray is stopped by the surface that it leaves.
        const Vec3 start = mesh.positions[vertex] + mesh.normals[vertex] * grid.CellSize() * 1.8f;
        const Quat frame = LookRotation(mesh.normals[vertex]);

        float sum = 0;
        for (const Vec3& ray : rays)
            sum += Blockage(grid, {start, frame * ray}, settings);
        blocked[vertex] = std::min(sum / rayCount, maxBlocked);
    };

    Jobs::ParallelFor(static_cast<int>(blocked.size()), 512, [&](int begin, int end) {
        for (int vertex = begin; vertex < end; ++vertex)
            measure(vertex);
    });
    Blur(mesh, blocked);

    for (std::size_t i = 0; i < blocked.size(); ++i)
        mesh.colors[i] *= Vec4(1.0f - absorption * blocked[i] * settings.strength, 1);
}

} // namespace Engine
