#pragma once

#include "engine/scene/GameObject.h"
#include "game/items/entries/ItemEntry.h"

namespace Marovane::Items {

/// Shows and hides objects according to how a painting is turned.
class SetActiveOnCanvasRotation final : public Component {
public:
    struct ItemsToActivate {
        std::vector<int> rots;
        bool active = false; ///< What the objects are at those rotations; the opposite at the others.
        std::vector<Handle<GameObject>> gameObjects;

        static void Describe(TypeBuilder<ItemsToActivate>& type);
    };

    Ref<PaintingItemEntry> item;
    std::vector<ItemsToActivate> items;

    static void Describe(TypeBuilder<SetActiveOnCanvasRotation>& type);

private:
    void OnUpdate() override;

    int canvasRot = 0;
};

} // namespace Marovane::Items
