/*
 * Enters the screens' assets, the anchorer and the canvas classes in the type registry through a
 * single call. The controllers are not entered: code constructs them around an instance of their
 * canvas. A new canvas class therefore needs its header above and a line in the function below.
 */
#include "game/screens/RegisterTypes.h"

#include "game/screens/EmotionStylingConfig.h"
#include "game/screens/MonoScreenspaceUIAnchorer.h"
#include "game/screens/dialogue/DialogueWindows.h"
#include "game/screens/gallery/FeedScreens.h"
#include "game/screens/items/ArtBookUI.h"
#include "game/screens/items/InventoryUI.h"
#include "game/screens/items/ShopUI.h"
#include "game/screens/items/StudioEditUI.h"
#include "game/screens/items/ToolSwappingUI.h"
#include "game/screens/menu/ListSavesUI.h"
#include "game/screens/menu/MainMenuUI.h"
#include "game/screens/menu/SettingsUI.h"
#include "game/screens/menu/VRoidUI.h"
#include "game/screens/notices/FPSCounterUI.h"
#include "game/screens/notices/FixedScreens.h"
#include "game/screens/notices/JoyConGuideUI.h"
#include "game/screens/notices/MigrationFailureUI.h"
#include "game/screens/notices/PlaytestReminderUI.h"
#include "game/screens/notices/PopupOneTimeUI.h"
#include "game/screens/notices/RelocationPromptUI.h"
#include "game/screens/notices/SavingFeedbackUI.h"
#include "game/screens/notices/StorePrizeDisplayUI.h"
#include "game/screens/walking/PauseUI.h"
#include "game/screens/walking/SplashScreenUI.h"
#include "game/screens/walking/TraversalMenuUI.h"

namespace Marovane::UI {

void RegisterScreenTypes(TypeRegistry& registry) {
    registry.Add<EmotionStyle>();
    // Refers to a list of the EmotionStyle assets entered just before.
    registry.Add<EmotionStylingConfig>();
    registry.Add<InventoryCanvas>();
    // A behaviour rather than an asset: it requires a Camera on its own object when it is created.
    registry.Add<MonoScreenspaceUIAnchorer>();

    // The canvases, by the alphabet.
    registry.Add<ArtBookCanvas>();
    // A canvas's class name can also be part of an asset path. The InstantiatableUI constructor
    // that takes no key or original appends it to "UI/Instantiatable/", so for ShopCanvas it would
    // load "UI/Instantiatable/ShopCanvas". Renaming such a class means moving its template too.
    registry.Add<DialogueWindowMobileCanvas>();
    registry.Add<FPSCounterCanvas>();
    registry.Add<ItemPickupCanvas>();
    registry.Add<ListSavesCanvas>();
    registry.Add<LoadingCanvas>();
    registry.Add<LocalizationBackupCanvas>();
    registry.Add<MainMenuCanvas>();
    registry.Add<MigrationFailureCanvas>();
    registry.Add<MobilerotatetestCanvas>();
    registry.Add<PauseCanvas>();
    registry.Add<PauseOpenCanvas>();
    registry.Add<PlaytestReminderCanvas>();
    registry.Add<PopupOneTimeCanvas>();
    registry.Add<RelocationPromptCanvas>();
    registry.Add<SavingFeedbackCanvas>();
    registry.Add<SettingsCanvas>();
    registry.Add<VRoidCanvas>();
    registry.Add<ShopCanvas>();
    registry.Add<SplashScreenCanvas>();
    registry.Add<StorePrizeDisplayCanvas>();
    registry.Add<StudioEditCanvas>();
    registry.Add<ToolSwappingCanvas>();
    registry.Add<TraversalMenuCanvas>();
    registry.Add<UnrecoverableErrorCanvas>();

    // The bark and bid windows are placed in the world by their controllers, while
    // DialogueWindowCanvas is anchored to the view.
    registry.Add<DialogueBarkWindowCanvas>();
    registry.Add<DialogueBidWindowCanvas>();
    registry.Add<DialogueWindowCanvas>();
    // Bids and comments are cards copied from an original and hung in a parent. PaintingBidCanvas
    // is the feed, which comes from the asset cache.
    registry.Add<BidCanvas>();
    registry.Add<CommentCanvas>();
    registry.Add<PaintingBidCanvas>();

    registry.Add<JoyConGuideCanvas>();
}

} // namespace Marovane::UI
