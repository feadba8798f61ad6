/*
 * Builds a search tree over a mesh's triangles and finds the front face that a ray meets first.
 * For shares one CollisionMesh per mesh version while someone holds it. The constructor copies the
 * vertices, keeps the usable triangles and hands them to Bullet. Raycast carries the ray into the
 * mesh's space, lets Bullet pick candidate triangles for NearestFrontFace to test, and brings the
 * hit back to the world.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/base/Global.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <map>

namespace Engine {
namespace {

// Weak pointers, so that the table keeps no tree alive after its last holder has let it go.
struct MeshesInUse {
    std::map<std::uint64_t, std::weak_ptr<const CollisionMesh>> byVersion;
};

/// Bullet's own test is not used, since it widens every triangle and tells no place within it.
class NearestFrontFace final : public btTriangleCallback {
public:
    NearestFrontFace(const PreciseRay& ray, double maxDistance) : distance(maxDistance), ray(ray) {}

    void processTriangle(btVector3* corners, int, int index) override {
        // Far above the rounding error and far below anything visible: neighbours overlap by a hair.
        constexpr double edgeTolerance = 1e-9;

        const btVector3 toSecond = corners[1] - corners[0];
        const btVector3 toThird = corners[2] - corners[0];
        const btVector3 faceNormal = toSecond.cross(toThird);
        // Positive when the ray runs against the normal. Faces seen from behind or edge-on end
        // here, so the divisions below never meet a zero.
        const double facing = -faceNormal.dot(ray.direction);
        if (facing <= 0.0)
            return;

        const btVector3 offset = ray.origin - corners[0];
        const btVector3 swept = offset.cross(ray.direction);
        // Shares of the way towards the second and third corner. For corners (0, 0, 0), (1, 0, 0),
        // (0, 1, 0) and a ray from (0.25, 0.5, 2) along (0, 0, -1), swept is (-0.5, 0.25, 0) and
        // facing is 1, so the shares are 0.25 and 0.5, and reached is 2.
        const double second = toThird.dot(swept) / facing;
        const double third = -toSecond.dot(swept) / facing;
        if (second < -edgeTolerance || third < -edgeTolerance || second + third > 1.0 + edgeTolerance)
            return;

        const double reached = faceNormal.dot(offset) / facing;
        if (reached < 0.0 || reached > distance)
            return;

        // Each hit lowers the limit for the triangles that follow, so they may come in any order.
        distance = reached;
        triangle = index;
        normal = faceNormal;
        weights = Vec3(1.0 - second - third, second, third);
    }

    double distance;
    int triangle = -1;
    btVector3 normal;
    Vec3 weights{0.0f};

private:
    const PreciseRay& ray;
};

// A w of 1 moves a point along with the matrix, while 0 turns and scales a direction without
// moving it.
btVector3 Transformed(const Mat4& matrix, const btVector3& vector, double w) {
    const glm::dvec4 result = glm::dmat4(matrix) * glm::dvec4(vector.x(), vector.y(), vector.z(), w);
    return {result.x, result.y, result.z};
}

bool IsSound(std::span<const Vec3> positions, std::span<const std::uint32_t> corners) {
    // Must come first, as the corners are used to read positions next.
    if (std::ranges::max(corners) >= positions.size())
        return false;

    const btVector3 first = ToBullet(positions[corners[0]]);
    const btVector3 normal =
        (ToBullet(positions[corners[1]]) - first).cross(ToBullet(positions[corners[2]]) - first);
    return IsFinite(normal) && !normal.isZero();
}

} // namespace

std::shared_ptr<const CollisionMesh> CollisionMesh::For(const Mesh& mesh) {
    auto& inUse = Global<MeshesInUse>().byVersion;
    if (const auto found = inUse.find(mesh.Version()); found != inUse.end() && !found->second.expired())
        return found->second.lock();

    auto built = std::make_shared<const CollisionMesh>(mesh);
    if (!built->shape)
        return nullptr;

    // Entries whose trees are gone are swept out whenever a new one joins.
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    inUse[mesh.Version()] = built;
    return built;
}

CollisionMesh::CollisionMesh(const Mesh& mesh)
    : positions(mesh.Data().positions), textureCoords(mesh.Data().uvs) {
    TakeSoundTriangles(mesh);
    if (!indices.empty())
        BuildShape();
}

CollisionMesh::~CollisionMesh() = default;

void CollisionMesh::TakeSoundTriangles(const Mesh& mesh) {
    for (std::size_t triangle = 0; triangle < mesh.Indices().size() / 3; ++triangle) {
        const auto corners = mesh.Indices().subspan(triangle * 3, 3);
        if (!IsSound(positions, corners))
            continue;

        indices.insert(indices.end(), corners.begin(), corners.end());
        // If the second of three triangles is broken, this holds 0 and 2, and Bullet's triangle 1
        // is reported as 2.
        sourceTriangles.push_back(static_cast<int>(triangle));
    }
}

// Bullet keeps pointers into indices and positions rather than copies, so neither vector may
// change after this.
void CollisionMesh::BuildShape() {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(sourceTriangles.size());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;

    triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(part);
    shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

std::optional<RaycastHit> CollisionMesh::Raycast(const Ray& ray, float maxDistance, const Mat4& localToWorld,
                                                 const Mat4& worldToLocal) const {
    const auto world = PreciseRay::From(ray);
    if (!world)
        return std::nullopt;

    // The local direction is not normalised, so that distances along it stay world distances.
    const PreciseRay local{Transformed(worldToLocal, world->origin, 1.0),
                           Transformed(worldToLocal, world->direction, 0.0)};
    if (!IsFinite(local.origin) || !IsFinite(local.direction))
        return std::nullopt;

    // At scale 2 a world direction of length 1 has length 0.5 here, so a wall 3 away in the mesh
    // is reached at 3 / 0.5 = 6. The margin keeps the stretch from shrinking to nothing on a flat
    // mesh.
    const auto stretch = local.Through(shape->getLocalAabbMin(), shape->getLocalAabbMax(), 0.01, maxDistance);
    if (!stretch)
        return std::nullopt;

    NearestFrontFace face(local, maxDistance);
    shape->performRaycast(&face, local.At(stretch->from), local.At(stretch->to));
    if (face.triangle < 0)
        return std::nullopt;

    // The inverse, transposed, keeps the normal at right angles to its face under an uneven scale.
    return RaycastHit{
        .point = FromBullet(Transformed(localToWorld, local.At(face.distance), 1.0)),
        .normal = glm::normalize(
            FromBullet(Transformed(glm::transpose(worldToLocal), face.normal.normalized(), 0.0))),
        .distance = static_cast<float>(face.distance),
        .triangleIndex = sourceTriangles[face.triangle],
        .textureCoord = TextureCoordAt(face.triangle, face.weights),
    };
}

Vec2 CollisionMesh::TextureCoordAt(int triangle, const Vec3& weights) const {
    Vec2 coord(0.0f);
    // A mesh without one coordinate for each position answers zero.
    if (textureCoords.size() == positions.size()) {
        for (int corner = 0; corner < 3; ++corner)
            coord += textureCoords[indices[triangle * 3 + corner]] * weights[corner];
    }
    return coord;
}

} // namespace Engine
