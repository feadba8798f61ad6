#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Template.h"

namespace Engine {
class NavMeshAgent;
}

namespace Marovane::Items {

/// Scatters copies of an object over the places that an agent can walk to.
class ItemBasicWorldSpawner final : public Component {
public:
    int itemsAtStart = 3;
    Ref<Template> item;
    Handle<NavMeshAgent> navAgentPathCheck;

    static void Describe(TypeBuilder<ItemBasicWorldSpawner>& type);

private:
    void OnStart() override { StartCoroutine(ItemSpawnerCoroutine()); }

    Routine ItemSpawnerCoroutine();
    /// Nothing when a hundred draws have found no such place.
    std::optional<Vec3> RandomNavigablePosition();

    /// Its own draws, so that whatever else the town leaves to chance comes out the same with it or without it.
    Random random{0x5BA77E4};
};

} // namespace Marovane::Items
