#include "game/world/props/RigidbodySpawner.h"

#include "engine/base/Random.h"
#include "engine/base/Rotation.h"
#include "engine/scene/Transform.h"

#include <bit>

namespace Marovane::World {

void RigidbodySpawner::Describe(TypeBuilder<RigidbodySpawner>& type) {
    type.Field("spawnedObject", &RigidbodySpawner::spawnedObject);
    type.Field("spawning", &RigidbodySpawner::spawning);
    type.Field("maxSpawnedObjects", &RigidbodySpawner::maxSpawnedObjects).Range(0, 10000);
}

void RigidbodySpawner::OnStart() {
    spawner = StartCoroutine(Spawn());
}

void RigidbodySpawner::OnUpdate() {
    if (!spawning)
        spawner.Stop();
}

Routine RigidbodySpawner::Spawn() {
    Log::Info("object spawning coroutine started");
    // Turned by a generator of its own, seeded by where it stands: a heap that dresses the town must not
    // move the draws of the story on, and it lies the same on every visit.
    const Vec3 place = GetTransform().Position();
    const auto bits = [](float value) { return std::uint64_t(std::bit_cast<std::uint32_t>(value)); };
    Random random(bits(place.x) ^ bits(place.y) << 21 ^ bits(place.z) << 42);
    for (int i = 0; i < maxSpawnedObjects; ++i) {
        if (spawnedObject) {
            const Vec3 angles(static_cast<float>(random.Range(0, 360)),
                              static_cast<float>(random.Range(0, 360)),
                              static_cast<float>(random.Range(0, 360)));
            spawnedObject->Instantiate(
                {.parent = &Owner(), .position = GetTransform().Position(), .rotation = FromEuler(angles)});
        }
        co_await WaitSeconds{secondsBetween};
    }
}

} // namespace Marovane::World
