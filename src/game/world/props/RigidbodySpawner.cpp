#include "game/world/props/RigidbodySpawner.h"

#include "engine/base/Random.h"
#include "engine/base/Rotation.h"
#include "engine/scene/Transform.h"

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
    for (int i = 0; i < maxSpawnedObjects; ++i) {
        if (spawnedObject) {
            Random& random = Random::Shared();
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
