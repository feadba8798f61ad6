#include "engine/graphics/Mesh.h"

#include "engine/graphics/gl/MeshObject.h"

#include <atomic>
#include <limits>
#include <utility>

namespace Engine {
namespace {

std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

Ref<Mesh> MakeSquare(float half) {
    MeshData data;
    data.positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    data.normals.assign(4, -Axis::forward);
    data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.AddQuad(0, 1, 2, 3);
    return std::make_shared<Mesh>(std::move(data));
}

template<class T>
T ValueAt(const std::vector<T>& stream, std::size_t index, const T& fallback) {
    return stream.empty() ? fallback : stream[index];
}

/// A second mesh pays where it has the same sub-meshes and at most three quarters of the triangles.
bool IsWorthAStandIn(const MeshData& full, const MeshData& coarse) {
    return coarse.subMeshes.size() == full.subMeshes.size() &&
           coarse.indices.size() * 4 <= full.indices.size() * 3;
}

} // namespace

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    for (std::vector<Vec4>& extra : extras)
        extra.clear();
    indices.clear();
    subMeshes.clear();
    blendShapes.clear();
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Clockwise from the front in a left-handed space: this cross product points out of the front.
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t vertex : {a, b, c})
            normals[vertex] += face;
    }
    for (Vec3& normal : normals)
        normal = LengthSquared(normal) > 0.0f ? glm::normalize(normal) : Vec3(0.0f, 0.0f, -1.0f);
}

void MeshData::KeepShapeOnly() {
    const auto release = [](auto& stream) { std::exchange(stream, {}); };
    release(normals);
    release(colors);
    release(uvs);
    for (auto& stream : extras)
        release(stream);
    release(blendShapes);
}

void MeshData::Append(const MeshData& source, SubMesh range, const Mat4& placement) {
    const auto firstVertex = static_cast<std::uint32_t>(positions.size());
    const std::span<const std::uint32_t> used =
        AppendIndices(source, range, firstVertex, glm::determinant(Mat3(placement)) < 0);

    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(placement)));
    for (const std::uint32_t index : used) {
        positions.push_back(TransformPoint(placement, source.positions[index]));
        normals.push_back(Normalized(normalMatrix * ValueAt(source.normals, index, -Axis::forward)));
        colors.push_back(ValueAt(source.colors, index, Vec4(1)));
        uvs.push_back(ValueAt(source.uvs, index, Vec2(0)));
        for (std::size_t stream = 0; stream < extras.size(); ++stream) {
            if (source.extras[stream].empty() && extras[stream].empty())
                continue;
            extras[stream].resize(positions.size() - 1, Vec4(0));
            extras[stream].push_back(ValueAt(source.extras[stream], index, Vec4(0)));
        }
    }
}

std::span<const std::uint32_t> MeshData::AppendIndices(const MeshData& source, SubMesh range,
                                                       std::uint32_t firstVertex, bool isMirrored) {
    constexpr std::uint32_t unused = std::numeric_limits<std::uint32_t>::max();

    // Kept between calls: particles append a small mesh hundreds of times a frame.
    thread_local std::vector<std::uint32_t> newIndices;
    thread_local std::vector<std::uint32_t> used;
    newIndices.assign(source.positions.size(), unused);
    used.clear();

    const std::size_t firstNewIndex = indices.size();
    for (const std::uint32_t index : std::span(source.indices).subspan(range.firstIndex, range.indexCount)) {
        if (newIndices.at(index) == unused) {
            newIndices[index] = firstVertex + static_cast<std::uint32_t>(used.size());
            used.push_back(index);
        }
        indices.push_back(newIndices[index]);
    }

    if (isMirrored) {
        for (std::size_t i = firstNewIndex; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
    }
    return used;
}

Bounds BoundsAround(std::span<const Vec3> points) {
    if (points.empty())
        return {};

    Vec3 low = points.front();
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Bounds::FromMinMax(low, high);
}

Mesh::Mesh() : Mesh(MeshData()) {}

Mesh::Mesh(MeshData data)
    : data(std::move(data)), version(NextVersion()), object(std::make_unique<Gl::MeshObject>()) {}

Mesh::~Mesh() = default;

const Ref<Mesh>& Mesh::Quad() {
    static const Ref<Mesh> quad = MakeSquare(0.5f);
    return quad;
}

const Ref<Mesh>& Mesh::FullScreen() {
    static const Ref<Mesh> quad = MakeSquare(1.0f);
    return quad;
}

MeshData& Mesh::Edit() {
    version = NextVersion();
    return data;
}

int Mesh::SubMeshCount() const {
    return std::max(static_cast<int>(data.subMeshes.size()), 1);
}

SubMesh Mesh::SubMeshAt(int index) const {
    if (index < 0 || index >= SubMeshCount())
        return {};
    if (data.subMeshes.empty())
        return data.AllIndices();
    return data.subMeshes[index];
}

std::span<const std::uint32_t> Mesh::Indices(int subMesh) const {
    const SubMesh range = SubMeshAt(subMesh);
    return Indices().subspan(range.firstIndex, range.indexCount);
}

std::shared_ptr<Mesh> Mesh::MakeShadowStandIn(const MeshData& full, MeshData coarse) {
    if (!IsWorthAStandIn(full, coarse))
        return nullptr;
    coarse.KeepShapeOnly();
    return std::make_shared<Mesh>(std::move(coarse));
}

std::shared_ptr<Mesh> Mesh::MakeFarStandIn(const MeshData& full, MeshData coarse) {
    return IsWorthAStandIn(full, coarse) ? std::make_shared<Mesh>(std::move(coarse)) : nullptr;
}

const Bounds& Mesh::LocalBounds() const {
    if (std::exchange(boundsVersion, version) != version)
        bounds = BoundsAround(data.positions);
    return bounds;
}

} // namespace Engine
