/*
 * Describes the fields of the personas and gives an item stand its changing name. On creation the
 * stand gets a stringable that holds the actor and a fallback title rather than a finished text.
 * Each read of the name then goes from the actor's id to its inventory, and from the first stack
 * there to the item's name.
 */
#include "game/actors/Personas.h"

#include "engine/graphics/Texture.h"
#include "framework/services/localization/LocalizedString.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Actors {

namespace {

class InventoryItemStringable final : public IStringable {
public:
    InventoryItemStringable(IActor* actor, Stringable emptySlotTitle)
        : actor(actor), emptySlotTitle(std::move(emptySlotTitle)) {}

    std::string Value() const override { return Current().Value(); }
    std::uint32_t Hash() const override { return Current().Hash(); }

private:
    // Falls back to the empty title in three cases: the actor is gone, it has no inventory, or the
    // inventory has no stacks. Value and Hash both come through here, so each reflects the item
    // held at that moment.
    Stringable Current() const {
        const IInventory* inventory =
            actor ? Inject::Get<IInventoryDictionary>()->Find(actor->Id()) : nullptr;
        InventoryIterator stacks = inventory ? inventory->GetIterator() : InventoryIterator();
        if (!stacks.MoveNext())
            return emptySlotTitle;
        return Inject::Get<IItemDatabase>()->GetPlainData(stacks.Current().reference).Name();
    }

    Handle<IActor> actor;
    Stringable emptySlotTitle;
};

} // namespace

void ActorPersona::Describe(TypeBuilder<ActorPersona>& type) {
    type.Field("title", &ActorPersona::title);
    type.Field("portrait", &ActorPersona::portrait);
    type.Field("dialougeHeight", &ActorPersona::dialougeHeight);
}

void ItemStandPersona::Describe(TypeBuilder<ItemStandPersona>& type) {
    type.Field("emptySlotPersonaDefinition", &ItemStandPersona::emptySlotPersonaDefinition);
    type.Field("dialougeHeight", &ItemStandPersona::dialougeHeight);
}

void ItemStandPersona::OnCreate() {
    // The fallback title is fetched once, here, so assigning another definition after creation
    // does not change it.
    const Stringable emptyTitle = emptySlotPersonaDefinition ? emptySlotPersonaDefinition->DisplayName()
                                                             : ConstString("<Missing Empty Title>");
    // On an object without an actor the handle is null, and the name stays the empty title.
    name = InventoryItemStringable(Owner().GetComponent<IActor>(), emptyTitle);
}

} // namespace Marovane::Actors
