#pragma once

#include "engine/base/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace Marovane::World {

/// Drops a stream of objects from its own place as it starts, one every tenth of a second, each turned
/// every which way, to tumble into a heap when they carry a Rigidbody. Clearing `spawning` ends the stream.
class RigidbodySpawner final : public Component {
public:
    Ref<Template> spawnedObject;
    bool spawning = true;
    int maxSpawnedObjects = 0;

    static void Describe(TypeBuilder<RigidbodySpawner>& type);

private:
    static constexpr float secondsBetween = 0.1f;

    void OnStart() override;
    void OnUpdate() override;
    Routine Spawn();

    RoutineHandle spawner;
};

/// Switches its own object off as it starts: for what an author keeps in a scene but the game starts without.
class DisableOnStart final : public Component {
public:
    static void Describe(TypeBuilder<DisableOnStart>&) {}

private:
    void OnStart() override { Owner().SetActive(false); }
};

/// Marks where birds sit; it does nothing of its own.
class BirdController final : public Component {
public:
    static void Describe(TypeBuilder<BirdController>&) {}
};

} // namespace Marovane::World
