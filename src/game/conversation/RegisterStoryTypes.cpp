/*
 * Adds the story types to the registry that the caller supplies, in one flat run without branches
 * or results. The blocks follow the subfolders of the included headers: quests, fame, cinematics,
 * feedback and options. Within each block the names are in alphabetical order, which makes a
 * missing or doubled entry easy to spot. Deleting a listed class stops the build here, but a new
 * class that nobody lists compiles without complaint.
 */
#include "game/conversation/RegisterStoryTypes.h"

#include "game/conversation/cinematics/CinematicEventReceivers.h"
#include "game/conversation/cinematics/MonoCinematicEventBroadcaster.h"
#include "game/conversation/fame/ActorFactionsConfig.h"
#include "game/conversation/fame/FameTrackers.h"
#include "game/conversation/feedback/FeedbackDictionaries.h"
#include "game/conversation/feedback/MonoActorFeedbackGenerator.h"
#include "game/conversation/options/DialogueOptionCollections.h"
#include "game/conversation/options/MonoDialogueOptionSelector.h"
#include "game/conversation/options/OptionConditionals.h"
#include "game/conversation/quests/ActivationRule.h"
#include "game/conversation/quests/MonoQuestActivator.h"
#include "game/conversation/quests/QuestAnimations.h"
#include "game/conversation/quests/QuestEntry.h"
#include "game/conversation/quests/QuestListeners.h"
#include "game/conversation/quests/QuestSwitches.h"
#include "game/conversation/quests/QuestTrackers.h"
#include "game/conversation/quests/QuestWorldChanges.h"
#include "game/conversation/quests/StockActivationRules.h"
#include "game/conversation/quests/TmpQuestActivator.h"

namespace Marovane::Conversations {

// Works only on the registry passed in and keeps nothing itself. RegisterTypes does not call it,
// so a program that wants both sets has to make both calls.
void RegisterStoryTypes(TypeRegistry& registry) {
    registry.Add<AddQuestActivatorsPostProcessAction>();
    registry.Add<EnableOnQuestStateChange>();
    registry.Add<FameLevelAtLeastActivationRule>();
    registry.Add<GenericQuestDoorUnlocker>();
    registry.Add<GenericQuestTriggerAnimBool>();
    registry.Add<HoistFlag>();
    registry.Add<InterpolateBlendShapeOnQuestStateChange>();
    registry.Add<IntroSetBackPackActive>();
    registry.Add<InventoryArithmeticActivationRule>();
    registry.Add<MonoCatDelayedQuestSetter>();
    registry.Add<MonoHalvoQuestUnlocker>();
    // MonoQuestActivator and TmpQuestActivator are separate types with an entry each; listing one
    // does not cover the other.
    registry.Add<MonoQuestActivator>();
    registry.Add<MonoQuestTracker>();
    registry.Add<MoveScenery>();
    registry.Add<MuseumGateQuestDoorUnlocker>();
    // The two OtherQuestState rules are types of their own, as is QuestStateEqualsActivationRule
    // below, and each needs its own line.
    registry.Add<OtherQuestStateEqualsAnyActivationRule>();
    registry.Add<OtherQuestStateNotEqualsAllActivationRule>();
    registry.Add<QuestActivationCategory>();
    registry.Add<QuestEntry>();
    registry.Add<QuestStateEqualsActivationRule>();
    registry.Add<SetActiveOnQuestStateChange>();
    registry.Add<SetActorEmotionQuestTrigger>();
    registry.Add<SetAnimBoolOnQuestStateChange>();
    registry.Add<SetAnimTriggerOnQuestStateChange>();
    registry.Add<SetBlockerOnQuestStateChange>();
    registry.Add<SetColliderOnQuestStateChange>();
    registry.Add<SetDayPhaseOnQuestChange>();
    registry.Add<SetInteractableOnQuestStateChange>();
    registry.Add<SpecialIntroHouseQuestTrigger>();
    registry.Add<StatesListSettings>();
    registry.Add<TmpQuestActivator>();
    registry.Add<ToggleActiveOnQuestStateChange>();
    registry.Add<ToggleVideoOnQuestStateChange>();
    registry.Add<UniqueForActorRule>();

    registry.Add<ActorFactionsConfig>();
    registry.Add<MonoFameTracker>();

    registry.Add<MonoCinematicEventBroadcaster>();
    registry.Add<MonoCinematicEventPlayOneShot>();

    registry.Add<ActorFeedbackDictionary>();
    // The generator's config is a type apart from the generator, so both are listed.
    registry.Add<ActorFeedbackGeneratorConfig>();
    registry.Add<MonoActorFeedbackGenerator>();
    registry.Add<QuestFeedbackDictionary>();

    registry.Add<ActorDialogueOptions>();
    registry.Add<ActorIsHome>();
    registry.Add<FullDialogueOptionCollection>();
    registry.Add<MonoDialogueOptionSelector>();
    registry.Add<QuestDialogueOptions>();
    // Not the same type as QuestStateEqualsActivationRule in the quest block: that one is an
    // activation rule and this one a condition on a dialogue option. A change to one entry leaves
    // the other alone.
    registry.Add<QuestStateEqualsConversationOptionConditional>();
    registry.Add<QuestStateNotEqualsConversationOptionConditional>();
    registry.Add<TimeOfDayConversationOptionConditional>();
}

} // namespace Marovane::Conversations
