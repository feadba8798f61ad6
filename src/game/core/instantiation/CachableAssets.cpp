/*
 * Gathers the declared keys into one vector, which AddressableCacheServiceModule passes to the
 * cache it builds.
 */
#include "game/core/instantiation/CachableAssets.h"

namespace Marovane {

// The list is kept by hand: a key declared in the header must be added here too, or the cache is
// built without it. Each call returns a new vector of copies.
std::vector<AddressableCacheKey> CachableAssets::All() {
    return {
        BidCanvas,
        CommentCanvas,
        DialogueWindowCanvas,
        InventoryCanvas,
        MainMenuCanvas,
        PaintingInterfaceCanvas,
        PauseCanvas,
        PauseOpenCanvas,
        SettingsCanvas,
        SplashScreenCanvas,
        StorePrizeDisplayCanvas,
        TraversalMenuCanvas,
        ShopCanvas,
        PlaytestReminderCanvas,
        FPSCounterCanvas,
        ToolSwappingCanvas,
        DemoCTACanvas,
        VRoidCanvas,
        ArtBookCanvas,
        ListSavesCanvas,
        SavingFeedbackCanvas,
        PaintingBidCanvas,
        JoyConGuideCanvas,
        PopupOneTimeCanvas,
        StudioEditCanvas,
        PaintingInterfaceMobileCanvas,
        ParentalGateManager,
    };
}

} // namespace Marovane
