/*
 * Carries out what graphs ask of actors, in two ways. Item functions act on inventories at once
 * and answer with counts, while the others send the actor a message and return a wait on its
 * reply. Actors and inventories are looked up through Inject on each call and nothing is kept
 * between calls, so an actor that is absent now may be found next time.
 */
#include "game/conversation/operations/ActorUtil.h"

#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/injection/Inject.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::UVS::ActorUtil {
namespace {

IActor* Find(const ActorDefinition* definition) {
    return definition ? Inject::Get<IActorDictionary>()->FindActor(definition->Id()) : nullptr;
}

// The message is sent before the wait is returned, so a caller that drops the wait has still sent
// it. The reply type comes from the message, and the result must convert to the wait type that the
// calling function declares.
template<IMessage Message>
auto Ask(IActor& actor, Message message) {
    return std::make_shared<ReplyYieldInstruction<typename Message::Reply>>(
        actor.SendMessage(std::move(message)));
}

} // namespace

// The handle is overwritten even when the search fails, so an actor from an earlier call does not
// linger in it.
void FindActor(ActorId actorId, bool& success, Handle<IActor>& actor) {
    actor = Inject::Get<IActorDictionary>()->FindActor(actorId);
    success = bool(actor);
}

// With a null item, or an actor that is null or not found, nothing is given and the whole count
// remains: asking for 5 leaves 5.
void GiveActorItems(const ActorDefinition* actor, const ItemEntryBase* item, int count, int& remainingCount) {
    const IActor* receiver = Find(actor);
    remainingCount =
        receiver && item ? Items::ActorInventory::GiveItems(*receiver, item->Reference(), count) : count;
}

int TakeAllItems(IActor& actor, ItemId itemId) {
    return Items::ActorInventory::TakeItems(actor, itemId, Items::ActorInventory::CountItems(actor, itemId));
}

// Answers how many items the target kept. What it hands back is returned to the source: if 5 are
// taken and 2 do not fit, those 2 go back and the answer is 3. Only what was really taken is
// offered, so a source holding less than the stack asks for cannot create items.
int Transfer(IInventory& from, IInventory& to, ItemStack stack) {
    const ItemStack taken = from.Take(stack);
    if (taken.count < 1)
        return 0;

    // A negative count is treated as nothing left over, so the answer cannot exceed what was
    // taken.
    const int leftover = std::max(to.Give(taken).count, 0);
    if (leftover > 0)
        from.Give({taken.reference, leftover});
    return taken.count - leftover;
}

// Nothing moves unless both actors have an inventory. The stacks are gathered into an array before
// the first Transfer, because each one changes the source being walked. Stacks that do not fit
// stay with the source, and the later ones are still tried.
void TransferAllItems(IActor& from, IActor& to) {
    IInventory* source = Inject::Get<IInventoryDictionary>()->Find(from.Id());
    IInventory* target = Inject::Get<IInventoryDictionary>()->Find(to.Id());
    if (!source || !target)
        return;

    for (const ItemStack stack : source->GetIterator().ToArray())
        Transfer(*source, *target, stack);
}

std::shared_ptr<YieldInstruction> PlayGainedItemFlair(IActor& actor, ItemId item, int count, bool fancyFlair,
                                                      bool shopFlair) {
    return std::make_shared<WaitableYieldInstruction>(
        actor.SendMessage(GainItemsMessage{{item, count}, fancyFlair, shopFlair}));
}

// A target that is null or not found becomes a null pointer in the message, which is sent all the
// same.
std::shared_ptr<YieldInstruction> WaveAtTarget(IActor& actor, const ActorDefinition* target, float duration) {
    return std::make_shared<WaitableYieldInstruction>(
        actor.SendMessage(WaveAtMessage{Find(target), duration}));
}

std::shared_ptr<MoveToPointReplyWaitable> MoveToPoint(IActor& actor, Vec3 point, float minDistance,
                                                      float timeout) {
    return Ask(actor, MoveToPointMessage{
                          .destination = point, .timeoutDuration = timeout, .minDistance = minDistance});
}

// Uses the same message as MoveToPoint, but leaves the timeout and the minimum distance at the
// message's defaults.
std::shared_ptr<MoveToPointReplyWaitable> TeleportToPoint(IActor& actor, Vec3 point) {
    return Ask(actor, MoveToPointMessage{.destination = point, .teleport = true});
}

std::shared_ptr<LookAtPointReplyWaitable> LookAtPoint(IActor& actor, Vec3 point, float minAngle) {
    return Ask(actor, LookAtPointMessage{point, minAngle});
}

std::shared_ptr<ChatterReplyWaitable> Chatter(IActor& actor,
                                              std::shared_ptr<IGalleryIdleSpotToken> idleSpotToken) {
    return Ask(actor, ChatterMessage{std::move(idleSpotToken)});
}

std::shared_ptr<BuyItemReplyWaitable> BuyItem(IActor& actor, IActor* recipient, IActor* container,
                                              ItemId item, int amount) {
    return Ask(actor,
               BuyItemMessage{.container = container, .item = item, .target = recipient, .amount = amount});
}

std::shared_ptr<SulkReplyWaitable> Sulk(IActor& actor, float duration) {
    return Ask(actor, SulkMessage{duration});
}

// The definitions are read for their id and source before sending, so the message does not refer
// back to them.
std::shared_ptr<TriggerEmotionWaitable> TriggerEmotion(IActor& actor, float duration, float maxRandomDelay,
                                                       const EmotionEntry& emotion,
                                                       const EmotionSourceEntry& emotionSource) {
    return Ask(actor, TriggerEmotionMessage{emotion.Id(), emotionSource.Source(), duration, maxRandomDelay});
}

std::shared_ptr<EvaluateReplyWaitable> BeginEvaluate(IActor& actor) {
    return Ask(actor, EvaluateMessage{});
}

} // namespace Marovane::UVS::ActorUtil
