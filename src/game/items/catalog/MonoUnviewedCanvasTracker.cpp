/*
 * Keeps the list of items the player has looked at and counts the held paintings still unseen. An
 * item is viewed when either the configured list or the saved one has it; the count and
 * AddToViewed both ask IsViewed, so they agree. Only the saved list passes through Marshal.
 */
#include "game/items/catalog/MonoUnviewedCanvasTracker.h"

#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/saving/MarshalField.h"
#include "game/items/actors/ActorInventory.h"
#include "game/items/inventories/InventoryConfigs.h"

namespace Marovane::Items {

void KnownItemsList::Describe(TypeBuilder<KnownItemsList>& type) {
    type.Field("items", &KnownItemsList::items);
}

bool KnownItemsList::Contains(ItemId item) const {
    return ListsItem(items, item);
}

void MonoUnviewedCanvasTracker::Describe(TypeBuilder<MonoUnviewedCanvasTracker>& type) {
    type.Field("alwaysKnownItems", &MonoUnviewedCanvasTracker::alwaysKnownItems);
}

void MonoUnviewedCanvasTracker::AddToViewed(ItemId painting) {
    // Asking IsViewed first keeps the saved list free of duplicates and of items that are assumed
    // viewed anyway.
    if (painting.IsValid() && !IsViewed(painting))
        viewedCanvases.push_back(painting);
}

bool MonoUnviewedCanvasTracker::IsViewed(ItemId painting) const {
    return IsAssumedViewed(painting) || std::ranges::find(viewedCanvases, painting) != viewedCanvases.end();
}

void MonoUnviewedCanvasTracker::OnCreate() {
    registration.Register({MarshalUtil::TypeSystems, MarshalUtil::IdCanvasTracker}, *this);
}

void MonoUnviewedCanvasTracker::Marshal(IDataObjectMarshaller& marshal) {
    marshal.EnterBlock("viewed-cavases"); // Saves spell it so.
    // The length comes first because the loop below runs over as many entries as the list has by
    // then.
    MarshalArrayLength(marshal, viewedCanvases);
    for (std::size_t index = 0; index < viewedCanvases.size(); ++index) {
        EnterBlock(marshal, index);
        MarshalField(marshal, "item-id", viewedCanvases[index]);
        marshal.ExitBlock();
    }
    marshal.ExitBlock();
}

int CalculateUnviewedCanvases(const IActor& author) {
    const InjectReference<IItemDatabase> itemDatabase;
    const InjectReference<IUnviewedCanvasTracker> canvasTracker;

    int unviewed = 0;
    for (const ItemStack stack : ActorInventory::IterateItems(author)) {
        // Counts stacks, not pieces: an unseen painting in a stack of 3 adds 1. Brushes and other
        // items that are not paintings add nothing.
        if (itemDatabase->IsPainting(stack.reference) && !canvasTracker->IsViewed(stack.reference))
            ++unviewed;
    }
    return unviewed;
}

} // namespace Marovane::Items
