/*
 * Makes the conversation side known to two places: a type registry and the graph bindings.
 * RegisterTypes adds its own types and, partway through, calls RegisterGraphSide, which adds
 * message definitions and visitation rules and lets six helpers add the unit families. That
 * function then hands the global GraphBindings to three binders. A call therefore changes more
 * than the registry it is given.
 */
#include "game/conversation/RegisterTypes.h"

#include "engine/graphs/GraphBindings.h"
#include "game/conversation/achievements/AchievementQuestTriggerBehaviour.h"
#include "game/conversation/achievements/AchievementTriggerMethods.h"
#include "game/conversation/brain/FSMActorBrain.h"
#include "game/conversation/commands/EaselPaintingDialogConfig.h"
#include "game/conversation/commands/MotorCommandments.h"
#include "game/conversation/commands/SpeakingCommands.h"
#include "game/conversation/gossip/GossipConversationTriggerer.h"
#include "game/conversation/gossip/GossipPoller.h"
#include "game/conversation/operations/ActorBindings.h"
#include "game/conversation/operations/ConversationBindings.h"
#include "game/conversation/operations/GalleryVisitationRules.h"
#include "game/conversation/operations/MessageDefinitions.h"
#include "game/conversation/operations/ServiceOperations.h"
#include "game/conversation/running/ConversationScript.h"
#include "game/conversation/running/ManualConversation.h"
#include "game/conversation/running/MonoActorConversationTracker.h"
#include "game/conversation/running/StandardConversation.h"
#include "game/conversation/triggers/ConversationListeners.h"
#include "game/conversation/triggers/ConversationTriggers.h"
#include "game/conversation/units/UnitFamilies.h"

namespace Marovane::Conversations {
namespace {

// The using directive inside the body lets the UVS names go without a prefix here, and keeps them
// from spilling into RegisterTypes below.
void RegisterGraphSide(TypeRegistry& registry) {
    using namespace UVS;

    registry.Add<AdvertiseGalleryMessageDefinition>();
    registry.Add<AdvertiseGallerySlotMessageDefinition>();
    registry.Add<BuyItemMessageDefinition>();
    registry.Add<ChatterMessageDefinition>();
    registry.Add<EvaluateMessageDefinition>();
    registry.Add<HaltMessageDefinition>();
    registry.Add<LookAtPointMessageDefinition>();
    registry.Add<MoveToMessageDefinition>();
    registry.Add<SulkMessageDefinition>();
    registry.Add<TriggerEmotionDefinition>();
    registry.Add<WaveAtMessageDefinition>();
    registry.Add<MessageCollection>();

    registry.Add<GalleryVisitationRules>();
    registry.Add<DisallowActorsVisitationRule>();
    registry.Add<QuestStateAtLeastVisitationRule>();

    // The six helpers receive the same registry by reference, so whatever they add lands beside
    // the types above. A new unit family needs its own call here.
    RegisterSpeechUnits(registry);
    RegisterScopeUnits(registry);
    RegisterItemUnits(registry);
    RegisterMenuUnits(registry);
    RegisterCheckUnits(registry);
    RegisterWaitUnits(registry);

    // The bindings come from Global and not from a parameter. Calling RegisterTypes again, even
    // with a fresh registry, runs the three binders on that shared object once more.
    GraphBindings& bindings = Global<GraphBindings>();
    BindActors(bindings);
    BindConversations(bindings);
    BindServiceOperations(bindings);
}

} // namespace

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<ConversationRelationships>();
    registry.Add<ConversationScript>();
    registry.Add<FSMActorBrainConfig>();
    registry.Add<MonoActorConversationTracker>();
    registry.Add<StandardConversationConfig>();
    registry.Add<StartConversationConfig>();

    // The gossip types sit in a nested namespace, hence the prefix. The triggerer and its config
    // are two types and are listed separately.
    registry.Add<Gossiping::GossipEntry>();
    registry.Add<Gossiping::GossipPoller>();
    registry.Add<Gossiping::GossipConversationTriggererConfig>();
    registry.Add<Gossiping::GossipConversationTriggerer>();
    registry.Add<Gossiping::MonoCustomBarkTrigger>();

    registry.Add<ConversationTriggerInteractable>();
    registry.Add<ConversationVCamRotationRetainer>();
    registry.Add<DoorConversationTrigger>();
    registry.Add<ExpoSlotInteractionRestriction>();
    registry.Add<MuseumGateConversationTrigger>();
    registry.Add<SpecialBirdTrigger>();

    // Each entry in this block is a config type. The command classes themselves are not added
    // here.
    registry.Add<BarkCommandConfig>();
    registry.Add<BidCommandConfig>();
    registry.Add<CommentCommandConfig>();
    registry.Add<DisplayEmotionCommandmentConfig>();
    registry.Add<EaselPaintingDialogConfig>();
    registry.Add<LookAtCommandmentConfig>();
    registry.Add<MoveCommandmentConfig>();

    // Passes on the same registry, so the graph types and the rest end up in one place.
    RegisterGraphSide(registry);

    // The achievement tables belong to the enclosing Marovane namespace, so they are found from
    // here without a prefix. Their row structs, such as QuestAchievement, have a Describe but no
    // entry in this list: a table holds its rows by value. The cinematic receivers are absent too,
    // since CreateReceivers makes them at run time.
    registry.Add<AchievementActorEntry>();
    registry.Add<AchievementCinematicTrigger>();
    registry.Add<AchievementCounterManyUnlockMethod>();
    registry.Add<AchievementCounterUnlockMethod>();
    registry.Add<AchievementFactionEntry>();
    registry.Add<AchievementFlagUnlockTriggerMethod>();
    registry.Add<AchievementFlagUnlockTriggerStatRequirementMethod>();
    registry.Add<AchievementQuestEntry>();
    registry.Add<AchievementQuestTriggerBehaviour>();
    registry.Add<AchievementSetToMaxOfFame>();
    registry.Add<AchievementTriggerSetStatToItemsInLoadout>();
}

} // namespace Marovane::Conversations
