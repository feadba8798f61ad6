/*
 * A graph unit that lets the conversation's speaker choose an item. Offer finds the inventory,
 * filters it and opens the dialog; Run waits for that dialog, stores its result and continues
 * through one of two exits.
 */
#include "game/menus/chooser/SpeakerInventorySelectItem.h"

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/conversation/running/ActorConversation.h"
#include "game/conversation/running/ConversationScript.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UVS {

void SpeakerInventorySelectItem::Describe(TypeBuilder<SpeakerInventorySelectItem>& type) {
    const auto isGiven = [](const auto& asset) { return asset ? "" : "cannot be empty"; };
    type.Field("filter", &SpeakerInventorySelectItem::filter).Shorthand().Validate(isGiven);
    type.Field("dialogConfig", &SpeakerInventorySelectItem::dialogConfig).Validate(isGiven);
}

void SpeakerInventorySelectItem::Define(UnitPorts& ports) {
    ports.Input("inventory", pocket);
    ports.Output("itemStack", itemStack);
    ports.Output("Complete", complete);
    ports.Output("Cancelled", cancelled);
}

std::shared_ptr<Menus::InventoryDialogYieldInstruction>
SpeakerInventorySelectItem::Offer(GraphFlow& flow) const {
    const ActorId speaker = Conversations::IdOf(Conversations::ConversationOf(flow)->Speaker());
    const Ref<SubInventoryDefinition> part = pocket.Get(flow);
    const auto inventories = Inject::Get<IInventoryDictionary>();
    // A connected pocket narrows the search to that part of the speaker's inventory; without one
    // the speaker's id alone decides.
    const IInventory* inventory = part ? inventories->Find(speaker, part->Id()) : inventories->Find(speaker);
    if (!inventory)
        return nullptr;

    Items::ItemFilterer::Counted offered = filter->FilterAndCount(inventory->GetIterator());
    // The filter's max goes along with the stacks, and the dialog shows its limit counter if it is
    // above 0.
    return dialogConfig->Run(std::move(offered.stacks), offered.max);
}

Routine SpeakerInventorySelectItem::Run(GraphFlow& flow) const {
    const auto dialog = Offer(flow);
    // With no inventory the flow leaves through `cancelled`, and itemStack is not set.
    if (!dialog)
        co_return co_await flow.Trigger(cancelled);

    co_await dialog;
    // Set before either exit is triggered, so that the units after it can read the value. After a
    // cancelled dialog it is the invalid stack.
    itemStack.Set(flow, dialog->Result());
    co_await flow.Trigger(dialog->ItemWasSelected() ? complete : cancelled);
}

} // namespace Marovane::UVS
