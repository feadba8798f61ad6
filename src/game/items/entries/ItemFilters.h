#pragma once

#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/InventoryIterator.h"
#include "game/items/entries/ItemEntry.h"

namespace Marovane::Items {

/// A rule about which stacks may be offered. It looks at the item, never at the count.
class ItemFilter : public Asset {
public:
    virtual bool PassesFilter(IItemDatabase& itemDatabase, ItemStack itemStack) const = 0;
};

class LimitToSubsetItemFilter final : public ItemFilter {
public:
    std::vector<Ref<ItemEntry>> whitelist;
    bool invert = false;

    static void Describe(TypeBuilder<LimitToSubsetItemFilter>& type);

    bool PassesFilter(IItemDatabase& itemDatabase, ItemStack itemStack) const override;
};

class LimitToPaintingSubsetItemFilter final : public ItemFilter {
public:
    std::vector<Ref<PaintingItemEntry>> whitelist;
    bool allowDerived = true; ///< The paintings made from the listed entries pass, in place of the entries.
    bool allowTemplates = false; ///< The entries then pass as well.
    bool invert = false;

    static void Describe(TypeBuilder<LimitToPaintingSubsetItemFilter>& type);

    bool PassesFilter(IItemDatabase& itemDatabase, ItemStack itemStack) const override;
};

enum class AllowedType : std::uint32_t { Item = 1, Painting = 2 };

class LimitTypeItemFilter final : public ItemFilter {
public:
    AllowedType allowedTypes{}; ///< Flags.

    static void Describe(TypeBuilder<LimitTypeItemFilter>& type);

    bool PassesFilter(IItemDatabase& itemDatabase, ItemStack itemStack) const override;
};

/// Passes blank canvases.
class TemplatesOnlyFilter final : public ItemFilter {
public:
    bool invert = false;

    static void Describe(TypeBuilder<TemplatesOnlyFilter>& type);

    bool PassesFilter(IItemDatabase& itemDatabase, ItemStack itemStack) const override;
};

/// Picks the stacks of an inventory that pass every filter, in their order.
class ItemFilterer final : public Asset {
public:
    struct Counted {
        std::vector<ItemStack> stacks;
        int count = 0; ///< The paintings held, or 0 when there is no limit.
        int max = 0;   ///< Always 0, so that no dialog shows a counter.
    };

    std::vector<Ref<ItemFilter>> filters;
    int paintingsLimit = 0; ///< With more paintings than this, blank canvases are left out. None below 1.

    static void Describe(TypeBuilder<ItemFilterer>& type);

    std::vector<ItemStack> Filter(const InventoryIterator& iterator) const;
    /// Differs from Filter in that a canvas which a quest needs is kept, whatever the limit.
    Counted FilterAndCount(const InventoryIterator& iterator) const;

private:
    Counted Select(const InventoryIterator& iterator, bool keepQuestCanvases) const;
};

} // namespace Marovane::Items
