#pragma once

#include "game/input/DebugInput.h"
#include "game/items/inventories/InventoryConfigs.h"

namespace Marovane::Items {

/// Gives items to the actor on its object, as far as they fit, each time that object starts.
class StartsWithItems final : public Component {
public:
    std::vector<AuthoredStack> items;

    static void Describe(TypeBuilder<StartsWithItems>& type);

private:
    void OnStart() override;
};

/// Gives items to the actor on its object at the press of a debug key.
class CheatGainItemForActor final : public Component {
public:
    Key keyToEnter = Key::M;
    Ref<ItemEntryBase> itemToGive;
    int quantityToGive = 100;

    static void Describe(TypeBuilder<CheatGainItemForActor>& type);

private:
    void OnUpdate() override;
};

} // namespace Marovane::Items
