#pragma once

// What makes the studio look like the contents of its slots.

#include "game/contracts/items/ItemEntryBase.h"
#include "game/menus/studio/InventoryWatcher.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Marovane::Menus {

class Furnishing : public InventoryWatcher {
public:
    /// Does nothing without a default piece.
    void OnItemGained(ItemStack stack) override;

    static void Describe(TypeBuilder<Furnishing>& type);

protected:
    virtual void Show(ItemId item) = 0;

    ItemId DefaultItem() const { return defaultFlooringItem ? defaultFlooringItem->Reference() : ItemId(); }

private:
    IMonitoredInventory* FindWatched() const final;
    void OnAnyItemLost() final { Show(DefaultItem()); }

    Ref<SubInventoryDefinition> subInventory; ///< The main inventory unless given.
    Ref<ItemEntryBase> defaultFlooringItem;   ///< Shown while the slot is empty.
};

/// A furnishing that is a material on some renderers.
class SurfaceFurnishing : public Furnishing {
public:
    static void Describe(TypeBuilder<SurfaceFurnishing>& type);

protected:
    /// None changes nothing.
    void Cover(const Ref<Material>& material) const;

private:
    std::vector<Handle<Renderer>> renderers;
    int materialIndex = 0;
};

class StudioInventoryFlooring final : public SurfaceFurnishing {
public:
    struct Mapping {
        Ref<ItemEntryBase> item;
        Ref<Material> material;

        static void Describe(TypeBuilder<Mapping>& type);
    };

    void OnItemGained(ItemStack stack) override { Show(stack.reference); }

    static void Describe(TypeBuilder<StudioInventoryFlooring>& type);

private:
    void Show(ItemId item) override;
    Ref<Material> MaterialOf(ItemId item) const;

    std::vector<Mapping> mapping;
};

/// The walls share the wallpaper's own paint material, so they follow every stroke made on it.
class StudioInventoryWallpaper final : public SurfaceFurnishing {
    void Show(ItemId item) override;
};

class StudioInventoryFurnitureArrangement final : public Furnishing {
public:
    struct Mapping {
        Ref<ItemEntryBase> item;
        Handle<GameObject> toSetActive;

        static void Describe(TypeBuilder<Mapping>& type);
    };

    static void Describe(TypeBuilder<StudioInventoryFurnitureArrangement>& type);

private:
    void Show(ItemId item) override;

    std::vector<Mapping> mapping;
};

} // namespace Marovane::Menus
