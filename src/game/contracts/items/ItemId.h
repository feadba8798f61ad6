#pragma once

#include "game/core/Identifier.h"

namespace Marovane {

/// One item or painting of the catalogue.
struct ItemId : Identifier<ItemId> {
    using Identifier::Identifier;
};

/// The template of an item's world object.
struct ItemPrefabId : Identifier<ItemPrefabId> {
    using Identifier::Identifier;
};

struct InventoryId : Identifier<InventoryId> {
    using Identifier::Identifier;
};

/// One pocket of an actor's inventory: its money, its brushes, its paintings.
struct SubInventoryId : Identifier<SubInventoryId> {
    using Identifier::Identifier;
};

/// The stock of one shop page.
struct StockpileId : Identifier<StockpileId> {
    using Identifier::Identifier;
};

struct ItemType : Identifier<ItemType> {
    using Identifier::Identifier;

    static constexpr ItemType Plain() { return ItemType(1); }
    static constexpr ItemType Painting() { return ItemType(2); }
};

} // namespace Marovane
