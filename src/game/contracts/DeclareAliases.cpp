/*
 * Installs the proxies through which the game reaches its services, as one flat run of calls with
 * no branches between them. An alias such as ActorDictionaryAlias pairs an interface with a
 * default implementation, and the proxy answers from that default until a provider takes over, so
 * calling code can use a service before it exists. The function keeps nothing itself: what the
 * calls change is held behind InjectFactory. A new alias needs its header included here and a line
 * of its own in the list.
 */
#include "game/contracts/DeclareAliases.h"

#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/actors/IPlayerControlledState.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/conversation/IActorFeedbackGenerator.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/contracts/conversation/IDialogueOptionSelector.h"
#include "game/contracts/conversation/IDialogueStyles.h"
#include "game/contracts/conversation/IGossipPoller.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/contracts/easel/IWorldCanvasStore.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/gallery/IArtEvaluator.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"
#include "game/contracts/gallery/IPopupGallery.h"
#include "game/contracts/gallery/IPosterGenerator.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/contracts/input/IHotkeyInput.h"
#include "game/contracts/input/IPaintingInput.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/contracts/interaction/IActorHoverName.h"
#include "game/contracts/interaction/IActorSpotlight.h"
#include "game/contracts/items/IInventoryChangeBroadcaster.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/IStockpile.h"
#include "game/contracts/menus/IMenuRunner.h"
#include "game/contracts/music/IJukebox.h"
#include "game/contracts/painting/IMiniMeshCanvas.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/contracts/quests/IQuestActivator.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/contracts/ui/IHUD.h"
#include "game/contracts/ui/IScreenspaceUIAnchorer.h"
#include "game/contracts/ui/IUIEventCamera.h"
#include "game/contracts/ui/IUISpotlight.h"
#include "game/contracts/venue/ISceneIntro.h"
#include "game/contracts/view/IMainViewportRenderer.h"
#include "game/contracts/view/IViewport.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/contracts/world/IActorRegionChangeTracker.h"
#include "game/contracts/world/IEnvironmentStreamer.h"
#include "game/contracts/world/IGameTime.h"
#include "game/contracts/world/IWeather.h"
#include "game/core/application/IApplicationEventsBroadcaster.h"
#include "game/core/application/ICoroutineHost.h"
#include "game/core/injection/Inject.h"

namespace Marovane {

// Call it once, at start-up. A second run throws std::logic_error, and nothing here catches it, so
// the exception reaches the caller.
void DeclareAliases() {
    InjectFactory::DeclareAlias<ApplicationEventsBroadcasterAlias>();
    InjectFactory::DeclareAlias<CoroutineHostAlias>();
    InjectFactory::DeclareAlias<ViewportAlias>();
    InjectFactory::DeclareAlias<QuestTrackerAlias>();
    InjectFactory::DeclareAlias<QuestChangeBroadcasterAlias>();
    InjectFactory::DeclareAlias<FameTrackerAlias>();
    InjectFactory::DeclareAlias<FameTrackerChangeBroadcasterAlias>();
    // Until a provider takes over, FindActor answers null for every id and GetIterator yields
    // nothing, so code that runs early sees an empty scene rather than an error.
    InjectFactory::DeclareAlias<ActorDictionaryAlias>();
    // Looking actors up and registering them are separate interfaces, so declaring the dictionary
    // does not cover the tracker, although one header defines both aliases. The default Track only
    // logs a warning: an actor that registers before there is a provider is not remembered.
    InjectFactory::DeclareAlias<ActorTrackerAlias>();
    InjectFactory::DeclareAlias<GossipPollerAlias>();
    InjectFactory::DeclareAlias<ItemDatabaseAlias>();
    InjectFactory::DeclareAlias<QuestActivatorAlias>();
    InjectFactory::DeclareAlias<InventoryChangeBroadcasterAlias>();
    InjectFactory::DeclareAlias<ActorRegionChangeBroadcasterAlias>();
    InjectFactory::DeclareAlias<ActorRegionChangeTrackerAlias>();
    InjectFactory::DeclareAlias<GameTimeAlias>();
    InjectFactory::DeclareAlias<WeatherSwitcherAlias>();
    InjectFactory::DeclareAlias<EaselPaintingRunnerAlias>();
    // TraversalUIDisplayState holds an InjectReference to IPopupGallery, so the traversal menu
    // depends on this service.
    InjectFactory::DeclareAlias<PopupGalleryAlias>();
    InjectFactory::DeclareAlias<ActorHomeTrackerAlias>();
    InjectFactory::DeclareAlias<HomeDictionaryAlias>();
    InjectFactory::DeclareAlias<DayPhaseHomeSetterAlias>();
    InjectFactory::DeclareAlias<PlayerInputAlias>();
    InjectFactory::DeclareAlias<HotkeyInputAlias>();
    InjectFactory::DeclareAlias<ArtworkAnalyserAlias>();
    InjectFactory::DeclareAlias<MiniMeshCanvasAlias>();
    InjectFactory::DeclareAlias<ActorFeedbackGeneratorAlias>();
    InjectFactory::DeclareAlias<ArtEvaluatorAlias>();
    InjectFactory::DeclareAlias<UISpotlightAlias>();
    InjectFactory::DeclareAlias<DialogueStylesAlias>();
    InjectFactory::DeclareAlias<ActorEmotionalStatesAlias>();
    InjectFactory::DeclareAlias<ActorConversationTrackerAlias>();
    InjectFactory::DeclareAlias<ActorSpotlightAlias>();
    InjectFactory::DeclareAlias<WorldCanvasStoreAlias>();
    InjectFactory::DeclareAlias<ScreenspaceUIAnchorerAlias>();
    InjectFactory::DeclareAlias<UIEventCameraAlias>();
    InjectFactory::DeclareAlias<JukeboxAlias>();
    InjectFactory::DeclareAlias<DialogueOptionSelectorAlias>();
    InjectFactory::DeclareAlias<PaintingInputAlias>();
    InjectFactory::DeclareAlias<ActuationSelectorAlias>();
    InjectFactory::DeclareAlias<ActorHoverNameAlias>();
    // UpdateTraversalMoneyState, a state of the player's brain, implements IHUD as an InjectObject
    // and calls Disable when it is destroyed. Callers of ShowMoney and HideMoney therefore cannot
    // count on one lasting implementation.
    InjectFactory::DeclareAlias<HUDAlias>();
    // The default here is true, not false: without a provider IsCurrentState reports that the
    // player is free to walk about, so code that waits for that moment is not held up.
    InjectFactory::DeclareAlias<PlayerControlledStateAlias>();
    InjectFactory::DeclareAlias<AutoSaverAlias>();
    InjectFactory::DeclareAlias<SceneIntroAlias>();
    InjectFactory::DeclareAlias<UnviewedCanvasTrackerAlias>();
    InjectFactory::DeclareAlias<InventoryDictionaryAlias>();
    InjectFactory::DeclareAlias<MenuRunnerAlias>();
    InjectFactory::DeclareAlias<EnvironmentStreamerAlias>();
    InjectFactory::DeclareAlias<CinematicEventBroadcasterAlias>();
    InjectFactory::DeclareAlias<PlayerAvatarSelectionAlias>();
    InjectFactory::DeclareAlias<PosterGeneratorAlias>();
    InjectFactory::DeclareAlias<StockpileDictionaryAlias>();
    // ActivatorAlias is absent from this list on purpose, because activation is reached through a
    // facade of its own. Do not add it merely because it is a ForwardingAlias like the others.
    InjectFactory::DeclareAlias<MainViewportRendererAlias>();
}

} // namespace Marovane
