/*
 * Registers the C++ types, members and functions through which script graphs deal with actors,
 * items, messages and galleries, each function and member under a name given as text. BindActors
 * is the way in and calls one helper per subject, all of which fill the same GraphBindings. Many
 * entries hand over an existing function as it is; lambdas stand where a graph needs another
 * signature, a null check or a further overload. The work itself happens later, when a bound
 * function is called.
 */
#include "game/conversation/operations/ActorBindings.h"

#include "engine/graphs/GraphBindings.h"
#include "game/contracts/actors/Sensor.h"
#include "game/contracts/blackboard/IBlackboard.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IGameTime.h"
#include "game/conversation/operations/ActorUtil.h"
#include "game/conversation/operations/GalleryVisitationRules.h"
#include "game/conversation/operations/MessageDefinitions.h"
#include "game/items/actors/ActorInventory.h"

#include <algorithm>

namespace Marovane::UVS {
namespace {

using ItemList = std::vector<ItemId>;
using Definitions = std::vector<Ref<MessageDefinition>>;

// Works for any definition with a const Id(). The id's type is taken from what Id() returns, so it
// is registered without being named. The lambda takes the Definition itself, which binds the
// member to that type even where Id is inherited; a member pointer would then name the base class.
template<class Definition>
void BindIdentity(GraphBindings& bindings) {
    bindings.AddType<Definition>();
    bindings.AddType<decltype(std::declval<Definition>().Id())>();
    bindings.AddMember("Id", [](const Definition& definition) { return definition.Id(); });
}

// A further definition type needs one line here to get its type, its id type and its Id member
// bound.
void BindIdentities(GraphBindings& bindings) {
    BindIdentity<ActorDefinition>(bindings);
    BindIdentity<DayCyclePhaseDefinition>(bindings);
    BindIdentity<EmotionEntry>(bindings);
    BindIdentity<HomeDefinition>(bindings);
    BindIdentity<QuestIdDefinition>(bindings);
    BindIdentity<QuestStateConfig>(bindings);
    bindings.AddMember("State", &QuestStateConfig::State);
}

void BindBodies(GraphBindings& bindings) {
    bindings.AddType<IActor>();
    bindings.AddMember("Id", &IActor::Id);
    bindings.AddMember("Position", &IActor::Position);
    // The lambda settles the argument types that a graph has to supply, here a std::string for the
    // tag.
    bindings.AddMember("HasTag",
                       [](const IActor& actor, const std::string& tag) { return actor.HasTag(tag); });

    bindings.AddType<ISensor>();
    bindings.AddMember("IsInConversation", [](const ISensor& sensor) { return sensor.IsInConversation(); });
    bindings.AddMember("HasActiveGallery", [](const ISensor& sensor) { return sensor.HasActiveGallery(); });

    bindings.AddType<IBlackboard>();
    bindings.AddMember("GetBool", &IBlackboard::GetBool);
    bindings.AddMember("SetBool", &IBlackboard::SetBool);
    bindings.AddMember("GetInt", &IBlackboard::GetInt);
    bindings.AddMember("SetInt", &IBlackboard::SetInt);
}

void BindItems(GraphBindings& bindings) {
    bindings.AddType<ItemId>();
    bindings.AddType<ItemStack>();
    bindings.AddMember("Reference", &ItemEntryBase::Reference);
    bindings.AddMember("reference", &ItemStack::reference);
    bindings.AddMember("count", &ItemStack::count);
    bindings.AddMember("IsValid", &ItemStack::IsValid);

    bindings.AddType<ItemList>("ItemList");
    // An empty list contains nothing, and an item listed twice counts as contained just the same.
    bindings.AddMember("Contains",
                       [](const ItemList& list, ItemId item) { return std::ranges::count(list, item) > 0; });
    // The list comes by value, so the item is added to a copy and the list passed in keeps its
    // contents. Calls can be chained to build a list: starting from an empty one, With a and then
    // With b gives a, b. Duplicates are kept.
    bindings.AddMember("With", [](ItemList list, ItemId item) {
        list.push_back(item);
        return list;
    });

    namespace ActorInventory = Items::ActorInventory;
    bindings.AddFunction("ActorInventory.IsInventoryEmpty", ActorInventory::IsInventoryEmpty);
    bindings.AddFunction("ActorInventory.CountItems", ActorInventory::CountItems);
    bindings.AddFunction("ActorInventory.TakeItems", ActorInventory::TakeItems);
    bindings.AddFunction("ActorInventory.GiveItems", ActorInventory::GiveItems);
    bindings.AddFunction("ActorInventory.IterateItems", ActorInventory::IterateItems);
    // A function pointer carries no default arguments, so the call with the actor alone needs a
    // lambda and its own entry under the same name.
    bindings.AddFunction("ActorInventory.IterateItems",
                         [](IActor& actor) { return ActorInventory::IterateItems(actor); });
    bindings.AddFunction("InventoryIteratorExts.Count",
                         [](const InventoryIterator& items) { return items.Count(); });
}

// Shared pointers to a derived and to a base class are distinct types, so each conversion a graph
// may need is registered by itself. The folds run over the whole pack, first for the reply base
// and then for the plain wait: the seven types passed by BindWaits give fourteen conversions.
template<class... Waits>
void BindReplyWaits(GraphBindings& bindings) {
    (bindings.AddConversion<std::shared_ptr<Waits>, std::shared_ptr<ReplyYieldInstructionBase>>(), ...);
    (bindings.AddConversion<std::shared_ptr<Waits>, std::shared_ptr<YieldInstruction>>(), ...);
}

void BindWaits(GraphBindings& bindings) {
    bindings.AddType<YieldInstruction>();
    bindings.AddMember("KeepWaiting", &YieldInstruction::KeepWaiting);

    bindings.AddClass<ReplyYieldInstructionBase, YieldInstruction>();
    bindings.AddMember("WasSuccessful", &ReplyYieldInstructionBase::WasSuccessful);
    bindings.AddMember("Cancel", &ReplyYieldInstructionBase::Cancel);
    // A new kind of reply wait belongs in this list. Left out, it gets no conversion here to the
    // base types, on which KeepWaiting, WasSuccessful and Cancel are bound.
    BindReplyWaits<MoveToPointReplyWaitable, LookAtPointReplyWaitable, ChatterReplyWaitable,
                   BuyItemReplyWaitable, SulkReplyWaitable, TriggerEmotionWaitable, EvaluateReplyWaitable>(
        bindings);
}

void BindActorUtil(GraphBindings& bindings) {
    bindings.AddFunction("ActorUtil.FindActor", ActorUtil::FindActor);
    bindings.AddFunction("ActorUtil.GiveActorItems", ActorUtil::GiveActorItems);
    bindings.AddFunction("ActorUtil.TakeAllItems", ActorUtil::TakeAllItems);
    // Lets a graph pass the item's entry in place of its id. A null entry takes nothing and
    // answers 0.
    bindings.AddFunction("ActorUtil.TakeAllItems", [](IActor& actor, const ItemEntryBase* entry) {
        return entry ? ActorUtil::TakeAllItems(actor, entry->Reference()) : 0;
    });
    bindings.AddFunction("ActorUtil.TransferAllItems", ActorUtil::TransferAllItems);
    bindings.AddFunction("ActorUtil.PlayGainedItemFlair", ActorUtil::PlayGainedItemFlair);
    bindings.AddFunction("ActorUtil.WaveAtTarget", ActorUtil::WaveAtTarget);
    bindings.AddFunction("ActorUtil.MoveToPoint", ActorUtil::MoveToPoint);
    bindings.AddFunction("ActorUtil.TeleportToPoint", ActorUtil::TeleportToPoint);
    bindings.AddFunction("ActorUtil.LookAtPoint", ActorUtil::LookAtPoint);
    bindings.AddFunction("ActorUtil.Chatter", ActorUtil::Chatter);
    bindings.AddFunction("ActorUtil.BuyItem", ActorUtil::BuyItem);
    bindings.AddFunction("ActorUtil.Sulk", ActorUtil::Sulk);
    bindings.AddFunction("ActorUtil.TriggerEmotion", ActorUtil::TriggerEmotion);
    bindings.AddFunction("ActorUtil.BeginEvaluate", ActorUtil::BeginEvaluate);
}

// A null message is passed over, so an empty slot in a list does not stop the messages after it.
// The name must stay without overloads, because it is handed to AddFunction below, where an
// overloaded name would leave the type undecided; the list form is a lambda for that reason.
void Activate(IMessagingActivator& activator, const MessageDefinition* message, bool isBlocking) {
    if (message)
        message->Activate(activator, isBlocking);
}

void Deactivate(IMessagingActivator& activator, const MessageDefinition* message) {
    if (message)
        message->Deactivate(activator);
}

void BindMessaging(GraphBindings& bindings) {
    bindings.AddType<IMessagingActivator>();
    bindings.AddMember("CancelBlockingMessages", &IMessagingActivator::CancelBlockingMessages);
    bindings.AddMember("IsAnyMessageInProgress", &IMessagingActivator::IsAnyMessageInProgress);
    bindings.AddMember("messages", &MessageCollection::messages);

    bindings.AddFunction("MessagingActivatorUtil.Activate", Activate);
    bindings.AddFunction("MessagingActivatorUtil.Activate",
                         [](IMessagingActivator& activator, const Definitions& messages, bool isBlocking) {
                             // Activates the messages in list order, one straight after another
                             // without waiting between them, and gives each the same isBlocking.
                             // An empty list does nothing.
                             for (const auto& message : messages)
                                 Activate(activator, message.get(), isBlocking);
                         });
    bindings.AddFunction("MessagingActivatorUtil.Deactivate", Deactivate);
    bindings.AddFunction("MessagingActivatorUtil.Deactivate",
                         [](IMessagingActivator& activator, const Definitions& messages) {
                             for (const auto& message : messages)
                                 Deactivate(activator, message.get());
                         });
    // The return type is written out so that graphs receive the base pointer. Left to deduction it
    // would be a pointer to MessagingActivatorWaitInstruction, for which no conversion is
    // registered in BindWaits.
    bindings.AddFunction("MessagingActivatorUtil.WaitForMessagesInProgress",
                         [](IMessagingActivator& activator) -> std::shared_ptr<YieldInstruction> {
                             return std::make_shared<MessagingActivatorWaitInstruction>(activator);
                         });
}

// Both kinds of advertisement are answered in the same way, so any type passed here must have
// Token, Accept and Reject. The name is given by the caller, since a template parameter has no
// text of its own to register.
template<class Offer>
void BindOffer(GraphBindings& bindings, std::string name) {
    bindings.AddType<Offer>(std::move(name));
    bindings.AddMember("Token", &Offer::Token);
    bindings.AddMember("Accept", &Offer::Accept);
    bindings.AddMember("Reject", &Offer::Reject);
}

void BindGallery(GraphBindings& bindings) {
    BindOffer<GalleryAdvertisementMessage>(bindings, "GalleryAdvertisementMessage");
    BindOffer<GallerySlotAdvertisementMessage>(bindings, "GallerySlotAdvertisementMessage");
    bindings.AddMember("MayVisit", &GalleryVisitationRules::MayVisit);

    bindings.AddType<IGalleryVisitationToken>();
    bindings.AddMember("IsValid", &IGalleryVisitationToken::IsValid);
    bindings.AddMember("IsPendingTimeout", &IGalleryVisitationToken::IsPendingTimeout);
    bindings.AddMember("AddTimeBeforeTimeout", &IGalleryVisitationToken::AddTimeBeforeTimeout);
    bindings.AddMember("QueryIdleSpot", &IGalleryVisitationToken::QueryIdleSpot);
    bindings.AddMember("Leave", &IGalleryVisitationToken::Leave);
    // Splits the optional into a bool and an output, so a graph need not handle std::optional. The
    // destination is set in both cases: with no better place it is the position passed in and the
    // answer is false. Because position is a copy, both arguments may come from the same variable.
    bindings.AddMember("ShouldTeleport",
                       [](IGalleryVisitationToken& visit, Vec3 position, Vec3& destination) {
                           const std::optional<Vec3> better = visit.ShouldTeleport(position);
                           destination = better.value_or(position);
                           return better.has_value();
                       });

    bindings.AddType<IGalleryIdleSpotToken>();
    bindings.AddMember("Point", &IGalleryIdleSpotToken::Point);
    bindings.AddMember("TryGetNeighbor", &IGalleryIdleSpotToken::TryGetNeighbor);
    bindings.AddMember("LeaveSpot", &IGalleryIdleSpotToken::LeaveSpot);

    bindings.AddType<IGallerySlotAccessToken>();
    bindings.AddMember("IsValid", &IGallerySlotAccessToken::IsValid);
    bindings.AddMember("Actor", &IGallerySlotAccessToken::Actor);
    bindings.AddMember("Item", &IGallerySlotAccessToken::Item);
    bindings.AddMember("ReturnToken", &IGallerySlotAccessToken::ReturnToken);
}

} // namespace

// The helpers above are local to this source, so a new one takes effect only when it is called
// from here.
void BindActors(GraphBindings& bindings) {
    BindIdentities(bindings);
    BindBodies(bindings);
    BindItems(bindings);
    BindWaits(bindings);
    BindActorUtil(bindings);
    BindMessaging(bindings);
    BindGallery(bindings);
}

} // namespace Marovane::UVS
