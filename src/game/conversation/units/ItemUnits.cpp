/*
 * Graph steps that hand items to an actor, move them between two actors, or branch on how many the
 * speaker holds. Giving and moving share one ending in HandOverUnit: the caller starts the
 * optional flair, one branch runs alongside it, and the other runs once it is over. Both are
 * templates over how the item is named, and the overloads of DefineItem and ItemOf absorb the
 * difference between an entry and a bare id. Inventories are looked up afresh on each run, and a
 * missing one leads to nothing being moved, not to a stopped flow.
 */
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/conversation/operations/ActorUtil.h"
#include "game/conversation/running/ConversationScript.h"
#include "game/conversation/units/UnitFamilies.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::UVS {
namespace {

using Conversations::ConversationOf;

using ActorInput = ValueInput<Handle<IActor>>;
using PocketInput = ValueInput<Ref<SubInventoryDefinition>>;

/// How the receiver shows off a gain.
enum class FlairMode { NoFlair, ItemFlair, ItemAndAnimationFlair, ShopItemFlair };

/// The pocket, or without one the main inventory. One that is missing is logged.
IInventory* FindInventory(const IActor& actor, const Ref<SubInventoryDefinition>& pocket) {
    // The result can be null, so each caller tests it: giving then skips the gift, while a
    // transfer and a check both count 0.
    return Items::ActorInventory::FindExpected(actor.Id(), pocket.get());
}

// An item is named by its entry or by its id. Only an entry may be left out.

void DefineItem(UnitPorts& ports, ValueInput<Ref<ItemEntryBase>>& item) {
    ports.Input("item", item);
}

void DefineItem(UnitPorts& ports, ValueInput<ItemId>& item) {
    ports.RequiredInput("item", item);
}

// An empty entry becomes nullopt, on which the steps skip the item work but still run their
// branches.
std::optional<ItemId> ItemOf(const Ref<ItemEntryBase>& entry) {
    return entry ? std::optional(entry->Reference()) : std::nullopt;
}

// Holds a value for whatever id comes in, so the early exits for a missing item are not taken by
// the steps that name items by id.
std::optional<ItemId> ItemOf(ItemId item) {
    return item;
}

/// Hands something over, and runs one branch while the receiver shows it off and another afterwards.
class HandOverUnit : public Unit {
public:
    static void Describe(TypeBuilder<HandOverUnit>& type) {
        type.Field("flairMode", &HandOverUnit::flairMode);
    }

protected:
    // Derived Define methods have to call this, since count and both branches are used by the
    // shared code whatever the step.
    void DefineHandOver(UnitPorts& ports) {
        ports.Input("count", count);
        ports.Output("meanwhile", meanwhile);
        ports.Output("finish", finish);
    }

    /// Null when there is no flair.
    std::shared_ptr<YieldInstruction> StartFlair(IActor& receiver, ItemStack gain) const {
        if (flairMode == FlairMode::NoFlair)
            return nullptr;
        // ItemFlair leaves both flags false, ItemAndAnimationFlair sets only the first and
        // ShopItemFlair only the second.
        return ActorUtil::PlayGainedItemFlair(receiver, gain.reference, gain.count,
                                              flairMode == FlairMode::ItemAndAnimationFlair,
                                              flairMode == FlairMode::ShopItemFlair);
    }

    /// Without a flair, the two branches are one frame apart.
    Routine Conclude(GraphFlow& flow, std::shared_ptr<YieldInstruction> flair) const {
        // The flair is already running here, as callers start it while building the argument. That
        // is what lets this branch play alongside it, and the wait that follows covers only what
        // is left of the flair.
        co_await flow.Trigger(meanwhile);
        co_await flair;
        co_await flow.Trigger(finish);
    }

    ValueInput<int> count{1};
    ControlOutput meanwhile;
    ControlOutput finish;

private:
    FlairMode flairMode = FlairMode::NoFlair;
};

/// What does not fit is dropped, and the flair shows the count that was asked for.
template<class Item>
class GiveUnit : public HandOverUnit {
public:
    void Define(UnitPorts& ports) override {
        DefineItem(ports, item);
        ports.Input("inventory", pocket);
        DefineHandOver(ports);
    }

    Routine Run(GraphFlow& flow) const final {
        // With no item there is nobody to look up and nothing to show. Both branches still run, so
        // the graph goes on, but without the frame that Conclude puts between them.
        const std::optional<ItemId> given = ItemOf(item.Get(flow));
        if (!given) {
            co_await flow.Trigger(meanwhile);
            co_return co_await flow.Trigger(finish);
        }

        const Handle<IActor> receiver = Receiver(flow);
        // One stack serves both the gift and the flair, and what Give does with it is not looked
        // at. With a count of 5 and room for 3, the flair still shows 5.
        const ItemStack stack(*given, count.Get(flow));
        if (IInventory* inventory = FindInventory(*receiver, pocket.Get(flow)))
            inventory->Give(stack);
        co_await Conclude(flow, StartFlair(*receiver, stack));
    }

private:
    // Asked once per run, and only when there is an item. Run dereferences the handle without a
    // test, so it has to lead to an actor.
    virtual Handle<IActor> Receiver(GraphFlow& flow) const = 0;

    ValueInput<Item> item;
    PocketInput pocket;
};

class SpeakerGiveItem final : public GiveUnit<Ref<ItemEntryBase>> {
private:
    Handle<IActor> Receiver(GraphFlow& flow) const override { return ConversationOf(flow)->Speaker(); }
};

template<class Item>
class ActorGiveUnit : public GiveUnit<Item> {
public:
    void Define(UnitPorts& ports) override {
        // Declares the ports that the inherited Run reads. The qualifier is needed, as a plain
        // Define would call this method again.
        GiveUnit<Item>::Define(ports);
        ports.RequiredInput("actor", actor);
    }

private:
    Handle<IActor> Receiver(GraphFlow& flow) const override { return actor.Get(flow); }

    ActorInput actor;
};

class ActorGiveItem final : public ActorGiveUnit<Ref<ItemEntryBase>> {};
class ActorGiveItemId final : public ActorGiveUnit<ItemId> {};

/// What does not fit goes back to the giver.
template<class Item>
class TransferUnit : public HandOverUnit {
public:
    void Define(UnitPorts& ports) final {
        DefineItem(ports, item);
        ports.RequiredInput("from", from);
        ports.Input("fromInventory", fromPocket);
        ports.RequiredInput("to", to);
        ports.Input("toInventory", toPocket);
        ports.Output("countTransferred", countTransferred);
        DefineHandOver(ports);
    }

    Routine Run(GraphFlow& flow) const final {
        const std::optional<ItemId> moved = ItemOf(item.Get(flow));
        if (!moved)
            co_return co_await Conclude(flow, nullptr);

        const Handle<IActor> receiver = to.Get(flow);
        IInventory* source = FindInventory(*from.Get(flow), fromPocket.Get(flow));
        // The target is looked up only once the source is found, so a missing source does not also
        // cause a lookup on the receiver.
        IInventory* target = source ? FindInventory(*receiver, toPocket.Get(flow)) : nullptr;
        // Transfer takes both inventories by reference, hence the test; a missing one counts as 0
        // moved.
        const int arrived = target ? ActorUtil::Transfer(*source, *target, {*moved, count.Get(flow)}) : 0;

        countTransferred.Set(flow, arrived);
        // Unlike a gift, this shows what arrived: asked for 5 with 3 arriving, the flair shows 3.
        // When 0 arrive there is no flair, yet both branches still run.
        co_await Conclude(flow, arrived > 0 ? StartFlair(*receiver, {*moved, arrived}) : nullptr);
    }

private:
    ValueInput<Item> item;
    ActorInput from;
    PocketInput fromPocket;
    ActorInput to;
    PocketInput toPocket;
    ValueOutput<int> countTransferred;
};

class ActorTransferItem final : public TransferUnit<Ref<ItemEntryBase>> {};
class ActorTransferItemId final : public TransferUnit<ItemId> {};

class SpeakerHasItem final : public BranchUnit {
public:
    void Define(UnitPorts& ports) override {
        ports.RequiredInput("item", item);
        ports.Input("inventory", pocket);
        ports.RequiredInput("atLeast", atLeast);
        ports.Output("true", whenTrue);
        ports.Output("false", whenFalse);
    }

private:
    const ControlOutput& Choose(GraphFlow& flow) const override {
        const Handle<IActor> speaker = ConversationOf(flow)->Speaker();
        const IInventory* inventory = FindInventory(*speaker, pocket.Get(flow));
        const std::optional<ItemId> wanted = ItemOf(item.Get(flow));

        // A missing inventory or item counts as 0 held. With atLeast at 1 that picks the false
        // branch, but with atLeast at 0 it still picks the true one.
        const int held = inventory && wanted ? inventory->GetIterator().Count(*wanted) : 0;
        return held >= atLeast.Get(flow) ? whenTrue : whenFalse;
    }

    ValueInput<Ref<ItemEntryBase>> item;
    PocketInput pocket;
    ValueInput<int> atLeast;
    ControlOutput whenTrue;
    ControlOutput whenFalse;
};

} // namespace

// Only the concrete classes are registered; the templates and HandOverUnit reach graphs through
// them.
void RegisterItemUnits(TypeRegistry& registry) {
    registry.Add<SpeakerGiveItem>();
    registry.Add<ActorGiveItem>();
    registry.Add<ActorGiveItemId>();
    registry.Add<ActorTransferItem>();
    registry.Add<ActorTransferItemId>();
    registry.Add<SpeakerHasItem>();
}

} // namespace Marovane::UVS
