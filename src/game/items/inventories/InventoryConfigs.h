#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"

namespace Marovane::Items {

/// A number of one item, as data writes it.
struct AuthoredStack {
    Ref<ItemEntryBase> item;
    int count = 1;

    static void Describe(TypeBuilder<AuthoredStack>& type);

    /// Nothing, when no item is set.
    ItemStack Stack() const { return item ? ItemStack(item->Reference(), count) : ItemStack::Invalid(); }
};

/// Whether one of the entries, of which some may be missing, is the item.
template<class Entry>
bool ListsItem(const std::vector<Ref<Entry>>& entries, ItemId item) {
    return std::ranges::any_of(
        entries, [item](const Ref<Entry>& entry) { return entry && entry->Reference() == item; });
}

class IsAnyItemFilter final : public InventoryFilter {
public:
    bool useAsBlacklist = false;
    std::vector<Ref<ItemEntryBase>> whitelist;

    static void Describe(TypeBuilder<IsAnyItemFilter>& type);

    bool IsMatch(ItemId item) const override { return ListsItem(whitelist, item) != useAsBlacklist; }
};

/// The sub-inventories of one kind of actor, in the order that its main inventory fills them.
class InventoryConfig final : public Asset {
public:
    std::vector<Ref<SubInventoryDefinition>> inventories;

    static void Describe(TypeBuilder<InventoryConfig>& type);
};

struct ItemStackToAdd : AuthoredStack {
    Ref<SubInventoryDefinition> subInventory; ///< The main inventory if none.

    static void Describe(TypeBuilder<ItemStackToAdd>& type);
};

class ActorInventoryConfig final : public Asset {
public:
    Ref<InventoryConfig> config;
    std::vector<ItemStackToAdd> startingItems;

    static void Describe(TypeBuilder<ActorInventoryConfig>& type);
};

/// Every actor that can hold anything. One that is not listed has no inventory at all.
class InventoryConfigCollection final : public Asset {
public:
    struct Entry {
        Ref<ActorIdDefinition> actor;
        Ref<ActorInventoryConfig> inventoryConfig; ///< The fallback if none.

        static void Describe(TypeBuilder<Entry>& type);
    };

    std::vector<Entry> configs;
    Ref<InventoryConfig> fallback;

    static void Describe(TypeBuilder<InventoryConfigCollection>& type);
};

class BoundlessInventoryConfig final : public Asset, public IInventoryConfig {
public:
    std::unique_ptr<IInventory> Create() override;
};

/// Makes another config's inventory, and puts in as much of `items` as fits.
class InventoryWithDefaultItems final : public Component, public IInventoryConfig {
public:
    Handle<IInventoryConfig> inventoryConfig;
    std::vector<AuthoredStack> items;

    static void Describe(TypeBuilder<InventoryWithDefaultItems>& type);

    std::unique_ptr<IInventory> Create() override;
};

} // namespace Marovane::Items
