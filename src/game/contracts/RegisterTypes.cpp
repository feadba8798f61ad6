/*
 * Tells a TypeRegistry which asset types the game's contracts define, so that authored data can be
 * built into them. Each Add names one concrete class, and a class with fields lists them in its
 * static Describe, as AchievementEntry does with triggerMethods. The registry belongs to the
 * caller and is only filled here.
 */
#include "game/contracts/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/contracts/achievements/AchievementEntry.h"
#include "game/contracts/activation/ActivationOrderId.h"
#include "game/contracts/actors/ActorList.h"
#include "game/contracts/conversation/FeedbackId.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/conversation/IDialogueStyles.h"
#include "game/contracts/conversation/IGossipPoller.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/contracts/gallery/IPosterGenerator.h"
#include "game/contracts/gallery/PopupObjectId.h"
#include "game/contracts/interaction/InterestPoint.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/menus/MenuModes.h"
#include "game/contracts/music/IJukebox.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IGameTime.h"
#include "game/contracts/world/RegionId.h"

namespace Marovane {

void RegisterContractTypes(TypeRegistry& registry) {
    // Its list refers to AchievementTriggerMethod, which is not added here: OnTrigger is pure
    // virtual, so only classes derived from it can be created.
    registry.Add<AchievementEntry>();
    registry.Add<ActivationOrderIdDefinition>();
    // ActorIdDefinition needs no line of its own here, since ActorDefinition::Describe names it as
    // its base and adds the inventory field.
    registry.Add<ActorDefinition>();
    registry.Add<ActorList>();
    registry.Add<CinematicEventDefinition>();
    registry.Add<ConversationIdDefinition>();
    registry.Add<DayCyclePhaseDefinition>();
    // The only type here registered with an explicit name, and that name differs from its class,
    // DialogueStyleDefinition. Keep the string when renaming the class.
    registry.Add<DialogueStyleDefinition>("DialogueStyle");
    registry.Add<EmotionEntry>();
    registry.Add<EmotionSourceEntry>();
    registry.Add<FeedbackIdDefinition>();
    registry.Add<GossipGroupEntry>();
    registry.Add<HistoryMenuModeDefinition>();
    registry.Add<HomeDefinition>();
    registry.Add<InterestPoint>();
    registry.Add<InventoryDefinition>();
    registry.Add<InventoryTransferModeDefinition>();
    registry.Add<JukeboxModifier>();
    registry.Add<JukeboxState>();
    registry.Add<PaintingModeDefinition>();
    registry.Add<PopupObjectDefinition>();
    registry.Add<PosterStyle>();
    registry.Add<QuestIdDefinition>();
    registry.Add<QuestStateConfig>();
    registry.Add<RegionEntry>();
    // A misspelt region leaves one switch or trigger idle, rather than a whole place unloaded.
    registry.AllowMissing<RegionEntry>();
    registry.Add<ShopMenuModeDefinition>();
    registry.Add<StockpileIdDefinition>();
    registry.Add<StudioEditMenuModeDefinition>();
    registry.Add<SubInventoryDefinition>();
}

} // namespace Marovane
