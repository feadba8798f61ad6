/*
 * Decides which stacks of an inventory may be offered. ItemFilterer runs each stack through its
 * list of filters, and a stack must pass them all; the filters look only at the stack's item and
 * ask the database about its type or painting data. Where a filter has an invert flag, its final
 * answer is compared with that flag, which flips it. On top of the filters, the filterer may drop
 * blank canvases once too many paintings are held.
 */
#include "game/items/entries/ItemFilters.h"

#include "game/core/injection/Inject.h"
#include "game/items/inventories/InventoryConfigs.h"

namespace Marovane::Items {

void LimitToSubsetItemFilter::Describe(TypeBuilder<LimitToSubsetItemFilter>& type) {
    type.Field("whitelist", &LimitToSubsetItemFilter::whitelist);
    type.Field("invert", &LimitToSubsetItemFilter::invert);
}

bool LimitToSubsetItemFilter::PassesFilter(IItemDatabase&, ItemStack itemStack) const {
    // With invert set, the whitelist works as a list of what to keep out.
    return ListsItem(whitelist, itemStack.reference) != invert;
}

void LimitToPaintingSubsetItemFilter::Describe(TypeBuilder<LimitToPaintingSubsetItemFilter>& type) {
    type.Field("whitelist", &LimitToPaintingSubsetItemFilter::whitelist);
    type.Field("allowDerived", &LimitToPaintingSubsetItemFilter::allowDerived);
    type.Field("allowTemplates", &LimitToPaintingSubsetItemFilter::allowTemplates);
    type.Field("invert", &LimitToPaintingSubsetItemFilter::invert);
}

bool LimitToPaintingSubsetItemFilter::PassesFilter(IItemDatabase& itemDatabase, ItemStack itemStack) const {
    // A listed entry itself is settled here. With the defaults, allowDerived on and allowTemplates
    // off, it is rejected; with allowDerived off it passes whatever allowTemplates says, as
    // nothing else could.
    if (ListsItem(whitelist, itemStack.reference))
        return (!allowDerived || allowTemplates) != invert;

    const std::optional painting = itemDatabase.TryGetPaintingData(itemStack.reference);
    // An item without painting data fails here, and so passes when invert is set.
    return (allowDerived && painting && ListsItem(whitelist, painting->Template())) != invert;
}

void LimitTypeItemFilter::Describe(TypeBuilder<LimitTypeItemFilter>& type) {
    type.Field("allowedTypes", &LimitTypeItemFilter::allowedTypes);
}

bool LimitTypeItemFilter::PassesFilter(IItemDatabase& itemDatabase, ItemStack itemStack) const {
    const auto allows = [&](AllowedType flag, ItemType itemType) {
        // The flags combine: a value of 3 lets both types through, 2 only paintings, and 0
        // nothing.
        const bool isSet = static_cast<std::uint32_t>(allowedTypes) & static_cast<std::uint32_t>(flag);
        return isSet && itemDatabase.IsType(itemStack.reference, itemType);
    };
    return allows(AllowedType::Item, ItemType::Plain()) ||
           allows(AllowedType::Painting, ItemType::Painting());
}

void TemplatesOnlyFilter::Describe(TypeBuilder<TemplatesOnlyFilter>& type) {
    type.Field("invert", &TemplatesOnlyFilter::invert);
}

bool TemplatesOnlyFilter::PassesFilter(IItemDatabase& itemDatabase, ItemStack itemStack) const {
    const std::optional painting = itemDatabase.TryGetPaintingData(itemStack.reference);
    // Anything that is not a blank canvas gives false before the flip, so invert lets through
    // items without painting data as well as painted pictures.
    return (painting && painting->IsTemplateOnly()) != invert;
}

void ItemFilterer::Describe(TypeBuilder<ItemFilterer>& type) {
    type.Field("filters", &ItemFilterer::filters);
    type.Field("paintingsLimit", &ItemFilterer::paintingsLimit);
}

std::vector<ItemStack> ItemFilterer::Filter(const InventoryIterator& iterator) const {
    return Select(iterator, false).stacks;
}

ItemFilterer::Counted ItemFilterer::FilterAndCount(const InventoryIterator& iterator) const {
    return Select(iterator, true);
}

ItemFilterer::Counted ItemFilterer::Select(const InventoryIterator& iterator, bool keepQuestCanvases) const {
    IItemDatabase& itemDatabase = *Inject::Get<IItemDatabase>();
    Counted result;

    // The count needs its own pass, because whether canvases are dropped depends on the total. It
    // covers the whole inventory before any filter and adds 1 per stack. Without a limit the loop
    // gets an empty iterator and the count stays 0.
    for (const ItemStack stack : paintingsLimit > 0 ? iterator : InventoryIterator()) {
        const std::optional painting = itemDatabase.TryGetPaintingData(stack.reference);
        if (painting && !painting->IsTemplateOnly())
            ++result.count;
    }

    // Reaching the limit is not enough: with a limit of 10, canvases stay at 10 paintings and go
    // at 11.
    const bool isOverLimit = paintingsLimit > 0 && result.count > paintingsLimit;
    const auto isSpareCanvas = [&](ItemId item) {
        const std::optional painting = itemDatabase.TryGetPaintingData(item);
        return painting && painting->IsTemplateOnly() && !(keepQuestCanvases && painting->IsQuestImportant());
    };

    for (const ItemStack stack : iterator) {
        const auto passes = [&](const Ref<ItemFilter>& filter) {
            // An empty slot in the filter list lets everything pass, as does an empty list.
            return !filter || filter->PassesFilter(itemDatabase, stack);
        };
        if (std::ranges::all_of(filters, passes) && !(isOverLimit && isSpareCanvas(stack.reference)))
            result.stacks.push_back(stack);
    }
    return result;
}

} // namespace Marovane::Items
