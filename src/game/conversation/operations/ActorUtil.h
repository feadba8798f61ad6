#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/conversation/operations/ReplyWaits.h"

/// What graphs ask of actors. Each operation that answers a wait sends one message.

namespace Marovane::UVS::ActorUtil {

void FindActor(ActorId actorId, bool& success, Handle<IActor>& actor);

/// `remainingCount` is the part that did not fit, or all of it if the actor or the item is missing.
void GiveActorItems(const ActorDefinition* actor, const ItemEntryBase* item, int count, int& remainingCount);

/// Answers how many were taken.
int TakeAllItems(IActor& actor, ItemId itemId);

/// What does not fit stays where it was. Transfer answers how many arrived.
int Transfer(IInventory& from, IInventory& to, ItemStack stack);
void TransferAllItems(IActor& from, IActor& to);

std::shared_ptr<YieldInstruction> PlayGainedItemFlair(IActor& actor, ItemId item, int count, bool fancyFlair,
                                                      bool shopFlair);
std::shared_ptr<YieldInstruction> WaveAtTarget(IActor& actor, const ActorDefinition* target, float duration);

std::shared_ptr<MoveToPointReplyWaitable> MoveToPoint(IActor& actor, Vec3 point, float minDistance,
                                                      float timeout);
std::shared_ptr<MoveToPointReplyWaitable> TeleportToPoint(IActor& actor, Vec3 point);
std::shared_ptr<LookAtPointReplyWaitable> LookAtPoint(IActor& actor, Vec3 point, float minAngle);
std::shared_ptr<ChatterReplyWaitable> Chatter(IActor& actor,
                                              std::shared_ptr<IGalleryIdleSpotToken> idleSpotToken);
std::shared_ptr<BuyItemReplyWaitable> BuyItem(IActor& actor, IActor* recipient, IActor* container,
                                              ItemId item, int amount);
std::shared_ptr<SulkReplyWaitable> Sulk(IActor& actor, float duration);
std::shared_ptr<TriggerEmotionWaitable> TriggerEmotion(IActor& actor, float duration, float maxRandomDelay,
                                                       const EmotionEntry& emotion,
                                                       const EmotionSourceEntry& emotionSource);
std::shared_ptr<EvaluateReplyWaitable> BeginEvaluate(IActor& actor);

} // namespace Marovane::UVS::ActorUtil
