/*
 * Gives each screen template's key a constant, so that code refers to a member instead of
 * repeating a string. The constants serve single lookups, while All() hands the whole set to the
 * cache when its module builds it. A key therefore lives in two places, its definition here and
 * its entry in All(), and both must be kept in step.
 */
#pragma once

#include "framework/services/cache/AddressableCacheKey.h"

#include <vector>

namespace Marovane {

/// The keys of the screens' templates. Each template gives its key as its `assetAddress`.
struct CachableAssets {
    // Being inline, each key is one object for the whole program, however many files include this
    // header.
    static inline const AddressableCacheKey BidCanvas{"BidCanvas"};
    static inline const AddressableCacheKey CommentCanvas{"CommentCanvas"};
    static inline const AddressableCacheKey DialogueWindowCanvas{"DialogueWindowCanvas"};
    static inline const AddressableCacheKey InventoryCanvas{"InventoryCanvas"};
    static inline const AddressableCacheKey MainMenuCanvas{"MainMenuCanvas"};
    static inline const AddressableCacheKey PaintingInterfaceCanvas{"PaintingInterfaceCanvas"};
    static inline const AddressableCacheKey PauseCanvas{"PauseCanvas"};
    // A key of its own beside PauseCanvas, as the two strings name different templates.
    static inline const AddressableCacheKey PauseOpenCanvas{"PauseOpenCanvas"};
    static inline const AddressableCacheKey SettingsCanvas{"SettingsCanvas"};
    static inline const AddressableCacheKey SplashScreenCanvas{"SplashScreenCanvas"};
    static inline const AddressableCacheKey StorePrizeDisplayCanvas{"StorePrizeDisplayCanvas"};
    static inline const AddressableCacheKey TraversalMenuCanvas{"TraversalMenuCanvas"};
    static inline const AddressableCacheKey ShopCanvas{"ShopCanvas"};
    static inline const AddressableCacheKey PlaytestReminderCanvas{"PlaytestReminderCanvas"};
    static inline const AddressableCacheKey FPSCounterCanvas{"FPSCounterCanvas"};
    static inline const AddressableCacheKey ToolSwappingCanvas{"ToolSwappingCanvas"};
    static inline const AddressableCacheKey DemoCTACanvas{"DemoCTACanvas"};
    static inline const AddressableCacheKey VRoidCanvas{"VRoidCanvas"};
    static inline const AddressableCacheKey ArtBookCanvas{"ArtBookCanvas"};
    static inline const AddressableCacheKey ListSavesCanvas{"ListSavesCanvas"};
    // The one key that is a full asset path and not the member's own name. Shortening it to look
    // like its neighbours would make it a different key.
    static inline const AddressableCacheKey SavingFeedbackCanvas{
        "Assets/Objects/UI/Instantiatable/Switch/SavingFeedbackCanvas.prefab"};
    static inline const AddressableCacheKey PaintingBidCanvas{"PaintingBidCanvas"};
    static inline const AddressableCacheKey JoyConGuideCanvas{"JoyConGuideCanvas"};
    static inline const AddressableCacheKey PopupOneTimeCanvas{"PopupOneTimeCanvas"};
    static inline const AddressableCacheKey StudioEditCanvas{"StudioEditCanvas"};
    // Listed in All() together with PaintingInterfaceCanvas: the choice between the two is not
    // made here.
    static inline const AddressableCacheKey PaintingInterfaceMobileCanvas{"PaintingInterfaceMobileCanvas"};
    static inline const AddressableCacheKey ParentalGateManager{"ParentalGateManager"};

    static std::vector<AddressableCacheKey> All();
};

} // namespace Marovane
