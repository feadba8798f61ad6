/*
 * Times ray casts in two settings: a batch of 4,096 rays against one curved mesh, and the single
 * rays of a frame full of walkers. BatchedRays gives the same triangles and rays to RayWorld and
 * to Bullet's own ray test, and compares both the batch and a one-by-one loop with Bullet.
 * FootRays goes through Physics::Raycast in a scene of boxes and also counts allocations.
 */
#include "Harness.h"
#include "engine/base/Random.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayWorld.h"

#include <btBulletCollisionCommon.h>

namespace Marovane {
namespace {

/// 2,000 triangles, gently curved, facing -z.
MeshData CurvedCanvas() {
    constexpr std::uint32_t columns = 40;
    constexpr std::uint32_t rows = 25;

    MeshData data;
    // Both loops include their upper bound, because 40 by 25 cells have 41 by 26 corners.
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const auto corner = static_cast<std::uint32_t>(data.positions.size());
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            data.uvs.push_back(uv);
            data.positions.emplace_back(uv - 0.5f, 0.2f * std::sin(pi * uv.x));
            // Corners in the last row or column start no cell. A row holds 41 corners, so the
            // first cell is 0, 41, 42, 1.
            if (column < columns && row < rows)
                data.AddQuad(corner, corner + columns + 1, corner + columns + 2, corner + 1);
        }
    }
    return data;
}

btVector3 Precise(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

void BatchedRays(benchmark::State& state) {
    Bench::Stage stage;
    const auto mesh = std::make_shared<Mesh>(CurvedCanvas());
    RayWorld world;
    world.SetTarget(Mat4(1.0f), mesh);

    Random random;
    std::vector<Ray> rays(4096);
    // Slopes reach 0.5 over a depth of 2, so at z = 0 the rays just span the canvas, from -0.5 to
    // 0.5. The surface curves up to 0.2 further away, so some rays near its edge miss.
    for (Ray& ray : rays)
        ray = {{0, 0, -2}, glm::normalize(Vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 2))};
    std::vector<std::optional<RaycastHit>> hits(rays.size());

    btTriangleMesh triangles;
    for (auto rest = mesh->Indices(); !rest.empty(); rest = rest.subspan(3)) {
        const auto corner = [&](int i) { return Precise(mesh->Positions()[rest[i]]); };
        triangles.addTriangle(corner(0), corner(1), corner(2));
    }
    // The shape refers to `triangles` without copying them, so they have to outlive it.
    btBvhTriangleMeshShape shape(&triangles, true);
    btCollisionObject object;

    const auto batch = [&] { world.RaycastBatch(rays, hits); };
    const auto oneThread = [&] {
        for (std::size_t i = 0; i < rays.size(); ++i)
            hits[i] = world.Raycast(rays[i]);
    };
    const auto throughBullet = [&] {
        for (const Ray& ray : rays) {
            const btTransform from(btMatrix3x3::getIdentity(), Precise(ray.origin));
            // Bullet tests a segment, not an endless ray; ten units reach well past the mesh,
            // which is less than three away.
            const btTransform to(btMatrix3x3::getIdentity(), Precise(ray.PointAt(10)));
            btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
            btCollisionWorld::rayTestSingle(from, to, &object, &shape, btTransform::getIdentity(), result);
            benchmark::DoNotOptimize(result.m_closestHitFraction);
        }
    };

    Bench::ReportRatio(state, batch, throughBullet);
    state.counters["oneThreadRatio"] = Bench::Compare(oneThread, throughBullet);
    Bench::Time(state, batch);
}

/// The rays under the feet of 40 people, in a town of 600 colliders.
void FootRays(benchmark::State& state) {
    Bench::Stage stage;
    Random random;
    GameObject::Create("Ground").AddComponent<BoxCollider>().SetShape(Vec3(0.0f), {100, 1, 100});
    // The zero flattens the sphere, so the crates all lie at the height of the ground.
    for (int i = 0; i < 600; ++i)
        GameObject::Create("Crate").AddComponent<BoxCollider>().SetShape(
            random.InsideUnitSphere() * Vec3(50, 0, 50), Vec3(2.0f));

    const auto frame = [&] {
        // The feet stand in a row from x = -40 to 39. Each ray runs from height 3 down to -2,
        // through the height at which ground and crates are centred.
        for (int foot = 0; foot < 80; ++foot)
            benchmark::DoNotOptimize(Physics::Raycast({Vec3(foot - 40, 3, 0), -Axis::up}, 5));
    };
    Bench::ReportAllocations(state, frame);
    Bench::Time(state, frame);
}

MAROVANE_BENCHMARK("Physics/BatchedRays", BatchedRays);
MAROVANE_BENCHMARK("Physics/FootRays", FootRays);

} // namespace
} // namespace Marovane
